#include "bench/frame_bench.hpp"

#include "bench/draw_calls.hpp"
#include "bench/timing.hpp"
#include "engine/app/media_libraries.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "game/assembly/make_game.hpp"
#include "game/screens/settings_menu.hpp"
#include "game/words/glyph_switcher.hpp"
#include "game/assembly/words_puzzle.hpp"
#include "tests/support/switcher_box.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

using Game::Game_state;
using test::kept_traces;
using test::start_counting;
using test::stop_counting;
using Game::Screen;

enum class Scene { main_menu, play, lost, settings };

constexpr Scene scenes[] = {Scene::main_menu, Scene::play, Scene::lost, Scene::settings};
const char* const scene_names[] = {"main menu", "play (level 8)", "lost word", "settings, list open"};

constexpr int measured_level = 8;
constexpr int traces_per_screen = 8;
constexpr int frames_per_chunk = 100;

int stripe_count(int height)
{
    int count = 0;
    for (int y = 0; y <= height; y += 7)
        ++count;
    return count;
}

// The frame nothing can be cheaper than: background, the dark stripes, present. Plain SDL calls,
// one fill per stripe as the game issues them. The stripes are opaque, so they are filled without
// blending: the same pixels at the lowest price, whatever the game itself does.
void bare_frame(SDL_Renderer* renderer, SDL_Color background, int width, int height)
{
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 20, 20, 20, 255);
    for (int y = 0; y <= height; y += 7) {
        const SDL_FRect stripe{0.0f, static_cast<float>(y), static_cast<float>(width), 2.0f};
        SDL_RenderFillRectF(renderer, &stripe);
    }
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderPresent(renderer);
}

void require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error("benchmark set-up failed: " + what);
}

// The real game, driven the way the tests drive it: state written directly, clicks by position.
class Game_driver {
public:
    Game_driver() : game(Game::make_game(services))
    {
        game->compose();
        prepare_level_word();
    }

    ~Game_driver()
    {
        // As the entry does: cached textures go while the renderer still exists.
        services.cache.clear_textures();
        game.reset();
    }

    Game_driver(const Game_driver&) = delete;
    Game_driver& operator=(const Game_driver&) = delete;

    void draw() { game->draw(); }
    void bare() { bare_frame(game->renderer.handle, game->renderer.background, game->window.width, game->window.height); }

    void show(Scene scene)
    {
        switch (scene) {
        case Scene::main_menu:
            game->get_router().show(Screen::main_menu);
            game->get_run().set_state(Game_state::paused);
            game->compose();
            break;
        case Scene::play:
            game->get_router().show(Screen::play);
            game->get_run().set_state(Game_state::playing);
            game->compose();
            break;
        case Scene::lost:
            game->get_router().show(Screen::play);
            game->get_run().set_state(Game_state::game_over);
            game->compose();
            require(game->get_answer() != nullptr, "the lost word shows no answer line");
            break;
        case Scene::settings:
            game->get_router().show(Screen::settings);
            game->compose();
            open_resolution_list();
            break;
        }
    }

    // One click at the centre of the first switcher while playing; the second switcher is kept on
    // a wrong letter, so the word is never solved, and the attempts are topped up before they run out.
    void click_switcher()
    {
        if (game->get_run().round().attempts() <= 1)
            game->get_run().set_attempts(full_attempts);
        game->handle_click("", first_centre.x, first_centre.y);
    }

    void check_still_playing() const
    {
        require(game->get_run().state() == Game_state::playing && game->screen() == Screen::play,
                "a switcher click left the playing state");
    }

    SDL_FPoint list_centre()
    {
        game->get_router().show(Screen::settings);
        game->compose();
        game->draw();  // lays the menu out
        const SDL_FRect box = game->get_settings_menu()->get_resolution_list()->absolute_rect();
        return SDL_FPoint{box.x + box.w / 2.0f, box.y + box.h / 2.0f};
    }

    int width() const { return game->window.width; }
    int height() const { return game->window.height; }
    bool stripes() const { return game->renderer.stripes; }

    std::string renderer_name() const
    {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(game->renderer.handle, &info) == 0 ? info.name : "unknown";
    }

private:
    void prepare_level_word()
    {
        game->get_run().set_level(measured_level);
        game->get_router().apply(Game::Next_word{});
        show(Scene::play);
        game->draw();  // lays the cells out, so the switchers have positions
        const auto& switchers = game->get_puzzle()->get_switchers();
        require(switchers.size() >= 2, "a level-8 word has fewer than two switchers");
        first = switchers[0];
        // Once: the cell stays where the frame placed it, and the style is not rebuilt per click.
        first_centre = test::switcher_centre(*first);
        full_attempts = game->get_run().round().attempts();
        const Game::Glyph_switcher* keeper = switchers[1];
        if (keeper->letter() == game->get_run().round().cells()[cell_index(keeper)].letter) {
            const SDL_FPoint centre = test::switcher_centre(*keeper);
            game->handle_click("", centre.x, centre.y);
            game->get_run().set_attempts(full_attempts);
        }
        require(keeper->letter() != game->get_run().round().cells()[cell_index(keeper)].letter,
                "the second switcher shows the right letter");
        const char32_t shown = first->letter();
        click_switcher();
        require(first->letter() != shown && game->get_run().round().attempts() == full_attempts - 1,
                "a click at the first switcher's centre did not switch it");
        check_still_playing();
    }

    std::size_t cell_index(const Game::Glyph_switcher* switcher) const
    {
        const auto& cells = game->get_puzzle()->cells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].get() == switcher)
                return i;
        throw std::runtime_error("benchmark set-up failed: a switcher is not among the word's cells");
    }

    void open_resolution_list()
    {
        // Nothing else clicks on the settings screen, so once opened the list stays open.
        if (list_opened)
            return;
        const SDL_FPoint centre = list_centre();
        game->handle_click("", centre.x, centre.y);
        require(game->screen() == Screen::settings, "opening the resolution list left the settings screen");
        list_opened = true;
    }

    GE::Services services;
    std::shared_ptr<Game::Words_puzzle> game;
    const Game::Glyph_switcher* first = nullptr;
    SDL_FPoint first_centre{};
    int full_attempts = 0;
    bool list_opened = false;
};

struct Round_samples {
    std::vector<double> bare_us, screen_us, replay_us, ratio, replay_ratio;
};

// One frame of the current screen, as the SDL calls it makes.
std::vector<Draw_call> record_frame(Game_driver& driver)
{
    Draw_call_recorder recorder;
    driver.draw();
    return std::move(recorder.calls);
}

void time_rounds(Game_driver& driver, const Frame_options& options, Frame_figures& figures)
{
    Round_samples samples[std::size(scenes)];
    int draw_calls[std::size(scenes)] = {};
    std::vector<double> click_us;
    std::vector<double> click_ratio;
    for (int round = 0; round < options.rounds; ++round) {
        for (std::size_t s = 0; s < std::size(scenes); ++s) {
            driver.show(scenes[s]);
            const std::vector<Draw_call> calls = record_frame(driver);
            draw_calls[s] = static_cast<int>(calls.size());
            auto bare = [&] { driver.bare(); };
            auto screen = [&] { driver.draw(); };
            auto again = [&] { replay(calls); };
            time_calls(options.warm_up, bare);
            time_calls(options.warm_up, screen);
            time_calls(options.warm_up, again);
            // Short alternating chunks, each kind first in turn, so whatever else the machine does
            // hits the bare frames, the replays and the screen's frames alike.
            double t[3] = {0.0, 0.0, 0.0};
            for (int done = 0, chunk = 0; done < options.frames; done += frames_per_chunk, ++chunk) {
                const int n = std::min(frames_per_chunk, options.frames - done);
                for (int k = 0; k < 3; ++k) {
                    const int kind = (chunk + k) % 3;
                    t[kind] += kind == 0 ? time_calls(n, bare) : kind == 1 ? time_calls(n, screen) : time_calls(n, again);
                }
            }
            samples[s].bare_us.push_back(t[0] * 1e6 / options.frames);
            samples[s].screen_us.push_back(t[1] * 1e6 / options.frames);
            samples[s].replay_us.push_back(t[2] * 1e6 / options.frames);
            samples[s].ratio.push_back(t[1] / t[0]);
            samples[s].replay_ratio.push_back(t[1] / t[2]);
        }
        driver.show(Scene::play);
        driver.draw();
        time_calls(options.warm_up, [&] { driver.click_switcher(); });
        const double clicks = time_calls(options.clicks, [&] { driver.click_switcher(); });
        driver.check_still_playing();
        click_us.push_back(clicks * 1e6 / options.clicks);
        click_ratio.push_back(click_us.back() / samples[1].screen_us.back());
    }
    for (std::size_t s = 0; s < std::size(scenes); ++s) {
        Screen_figures screen;
        screen.name = scene_names[s];
        screen.bare_us = median(samples[s].bare_us);
        screen.screen_us = median(samples[s].screen_us);
        screen.ratio = median(samples[s].ratio);
        screen.ratio_min = *std::min_element(samples[s].ratio.begin(), samples[s].ratio.end());
        screen.replay_us = median(samples[s].replay_us);
        screen.replay_ratio = median(samples[s].replay_ratio);
        screen.replay_ratio_min = *std::min_element(samples[s].replay_ratio.begin(), samples[s].replay_ratio.end());
        screen.draw_calls = draw_calls[s];
        figures.screens.push_back(screen);
    }
    figures.click_us = median(click_us);
    figures.click_ratio = median(click_ratio);
}

template <class Action>
Allocation_counts count_allocations(int count, int warm_up, int traces, std::vector<std::string>* kept, Action&& action)
{
    time_calls(warm_up, action);
    start_counting(traces);
    time_calls(count, action);
    const Allocation_counts counts = stop_counting();
    if (kept)
        *kept = kept_traces();
    return counts;
}

void count_rounds(Game_driver& driver, const Frame_options& options, Frame_figures& figures)
{
    const int n = options.counted_frames;
    figures.counted_frames = n;
    for (std::size_t s = 0; s < std::size(scenes); ++s) {
        driver.show(scenes[s]);
        Screen_figures& screen = figures.screens[s];
        screen.allocations = count_allocations(n, options.warm_up, traces_per_screen, &screen.traces,
                                               [&] { driver.draw(); });
    }
    figures.bare_allocations = count_allocations(n, options.warm_up, 0, nullptr, [&] { driver.bare(); });
    driver.show(Scene::play);
    driver.draw();
    figures.click_allocations = count_allocations(n, options.warm_up, 0, nullptr, [&] { driver.click_switcher(); });
    driver.check_still_playing();
}

}  // namespace

Frame_figures measure_frames(const Frame_options& options)
{
    GE::init_media_libraries();
    Frame_figures figures;
    try {
        Game_driver driver;
        require(driver.stripes(), "the game's background stripes are off");
        figures.width = driver.width();
        figures.height = driver.height();
        figures.stripes = stripe_count(driver.height());
        figures.renderer_name = driver.renderer_name();
        time_rounds(driver, options, figures);
        count_rounds(driver, options, figures);
    } catch (...) {
        GE::quit_media_libraries();
        throw;
    }
    GE::quit_media_libraries();
    return figures;
}

SDL_FPoint resolution_list_centre()
{
    GE::init_media_libraries();
    try {
        SDL_FPoint centre{};
        {
            // Gone before the libraries close.
            Game_driver driver;
            require(driver.width() == 800 && driver.height() == 600, "the game's window is not 800 x 600");
            centre = driver.list_centre();
        }
        GE::quit_media_libraries();
        return centre;
    } catch (...) {
        GE::quit_media_libraries();
        throw;
    }
}

}  // namespace bench
