#include "game/assembly/make_game.hpp"

#include "engine/app/command_line.hpp"
#include "engine/base/log.hpp"
#include "engine/media/sound.hpp"
#include "engine/media/window_icon.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "game/core/announcer.hpp"
#include "game/core/sounds.hpp"
#include "game/assembly/title.hpp"
#include "game/screens/umbrane_screens.hpp"

#include <exception>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Game {

namespace {

// The first word of settings.data, the window size, as the file has it.
std::string saved_size_word(const GE::Save_store& saves)
{
    const GE::Save_file_contents file =
        GE::read_save_file(saves.folder().path_for_reading("settings.data"), 256, false);
    std::istringstream in(file.bytes);
    std::string word;
    in >> word;
    return word;
}

void ignore_saved_settings(GE::Settings& settings, const GE::Save_store& saves, const std::string& what_is_wrong)
{
    const auto path = saves.folder().path_for_reading("settings.data");
    GE::warn("ignoring the saved display settings in " + path.string() + ": " + what_is_wrong +
                 "; using 800x600 in a window",
             path);
    // The options read so far stay; the file is kept aside before it is written again.
    settings.reset_display();
}

// A saved file must never keep the game from starting: whatever is wrong with it, the defaults win.
void load_settings(GE::Settings& settings, const GE::Save_store& saves)
{
    const std::string expected = " is not a window size such as 800x600";
    try {
        settings.load(saves);
    } catch (const std::out_of_range&) {
        ignore_saved_settings(settings, saves,
                              "the window size \"" + saved_size_word(saves) + "\" has a number too large");
        return;
    } catch (const std::invalid_argument&) {
        const std::string word = saved_size_word(saves);
        ignore_saved_settings(settings, saves,
                              word.empty() ? "there is no window size in it" : "\"" + word + "\"" + expected);
        return;
    } catch (const std::exception& error) {
        ignore_saved_settings(settings, saves, error.what());
        return;
    }
    if (settings.resolution->width <= 0 || settings.resolution->height <= 0)
        ignore_saved_settings(settings, saves, "the window size \"" + settings.resolution->text + "\" is not a size in pixels");
}

}  // namespace

Glyph_style puzzle_style()
{
    Glyph_style style;
    // Fixed letters in the light cells' colour: red is kept for failure, green for success.
    style.letter_color = SDL_Color{240, 232, 214, 230};
    style.solved_color = SDL_Color{140, 200, 130, 255};
    style.switcher_color = SDL_Color{0, 0, 0, 0};
    // At least 44 x 44 at 800 x 600, a target easy to hit; the letters stand centred in it.
    style.switcher_box = SDL_FRect{0.0f, 0.0f, 44.0f, 48.0f};
    style.spacing = 10;
    style.switcher_image = "image.png";
    style.font_file = "RobotoMono-Medium.ttf";
    style.font_size = 40;
    return style;
}

Glyph_style answer_style()
{
    Glyph_style style = puzzle_style();
    // The hidden word of a lost game stays red.
    style.letter_color = SDL_Color{220, 100, 100, 220};
    style.switcher_color = SDL_Color{200, 200, 200, 200};
    style.font_size = 32;
    return style;
}

std::unique_ptr<Words_puzzle> make_game(GE::Services& services, Random_source random)
{
    const std::string game_title = title;
    services.saves.set_folder(game_title);
    services.saves.tidy();
    // No settings file yet: the game has never been started here, and opens on how to play.
    const bool first_start =
        GE::read_save_file(services.saves.folder().path_for_reading("settings.data"), 1, false).status ==
        GE::Save_file_contents::Status::absent;
    load_settings(services.settings, services.saves);
    // --fullscreen or --windowed hold for this run; the file keeps what the player last applied.
    if (const auto fullscreen = services.launch.fullscreen)
        services.settings.fullscreen = *fullscreen;
    UI_Factory_umbrane factory{Sounds(services.sounds)};
    auto game = std::make_unique<Words_puzzle>(game_title, SDL_Color{0, 0, 0, 255}, puzzle_style(), answer_style(),
                                               factory, services, std::move(random));
    game->renderer.stripes = true;
    GE::set_window_icon(game->window, icon_file);
    // The browser's page has its live region; elsewhere speech is the player's choice.
    if (auto page = make_page_announcer())
        game->set_announcer(std::move(page));
    else
        game->follow_speak_setting();
    if (first_start) {
        game->open_how_to_play();
        // Written now, so the page opens by itself once only; a failed save is shown as any is.
        services.settings.save(services.saves);
    }
    return game;
}

}  // namespace Game
