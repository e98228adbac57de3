#include "tests/screens/screens_support.hpp"

#include "engine/media/resource_cache.hpp"
#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/drop_down_list.hpp"
#include "engine/widgets/label.hpp"
#include "game/assembly/make_game.hpp"
#include "game/core/sounds.hpp"
#include "game/rules/random_source.hpp"
#include "tests/support/profile.hpp"
#include "tests/support/switcher_box.hpp"

#include <algorithm>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

namespace Game {

// Lives in namespace Game so that GoogleTest finds it by argument-dependent lookup. The value is
// used as an index, so the names have to follow the order of the enumerators, and a new enumerator
// needs a name here.
void PrintTo(Screen screen, std::ostream* out)
{
    static const char* const names[] = {"play", "settings", "main_menu"};
    *out << names[static_cast<int>(screen)];
}

void PrintTo(Game_state state, std::ostream* out)
{
    // Indexed by value in the same way, so the order of the names counts here too.
    static const char* const names[] = {"not_started", "playing", "new_game", "paused",
                                        "game_over",   "completed", "quit"};
    *out << names[static_cast<int>(state)];
}

}  // namespace Game

namespace screens_test {

// Checks the size the app has stored and the size SDL reports, since one could change without the
// other.
void expect_window(const GE::App& app, int w, int h, bool fullscreen)
{
    EXPECT_EQ(app.window.width, w);
    EXPECT_EQ(app.window.height, h);
    int sdl_w = 0;
    int sdl_h = 0;
    SDL_GetWindowSize(app.window.handle, &sdl_w, &sdl_h);
    EXPECT_EQ(sdl_w, w);
    EXPECT_EQ(sdl_h, h);
    // SDL's desktop fullscreen flag contains this bit as well, so both kinds of fullscreen count.
    EXPECT_EQ((SDL_GetWindowFlags(app.window.handle) & SDL_WINDOW_FULLSCREEN) != 0, fullscreen);
}


namespace {

// A stack panel's orientation and gap, read back from where it placed its first two children.
GE::Orientation orientation_of(const GE::Stack_panel& panel)
{
    const auto& children = panel.get_children();
    return children.size() >= 2 && children[1]->x == children[0]->x ? GE::Orientation::vertical
                                                                     : GE::Orientation::horizontal;
}

int offset_of(const GE::Stack_panel& panel)
{
    const auto& children = panel.get_children();
    if (children.size() < 2)
        return 0;
    const GE::Display_object& first = *children[0];
    const float gap = orientation_of(panel) == GE::Orientation::vertical
                          ? children[1]->y - (first.y + first.get_height())
                          : children[1]->x - (first.x + first.get_width());
    return static_cast<int>(gap);
}

}  // namespace

Recording_panel::Recording_panel(const GE::Stack_panel& original, Log& log_)
    : GE::Stack_panel(original.id, orientation_of(original), offset_of(original)), log(log_)
{
    x = original.x;
    y = original.y;
    horizontal_align = original.horizontal_align;
    vertical_align = original.vertical_align;
    layer = original.layer;
    visible = original.visible;
}

// A new panel value arrives as a newly added label, so this one place sees each such write, for
// example as "score=42". Labels without an id are passed on unlogged.
void Recording_panel::add_child(const std::shared_ptr<GE::Display_object>& child)
{
    if (const auto label = std::dynamic_pointer_cast<GE::Label>(child); label && !label->id.empty())
        log.push_back(label->id + "=" + label->get_text());
    GE::Stack_panel::add_child(child);
}

Recording_play_ui::Recording_play_ui(GE::Renderer* renderer_, GE::Window* window_, Game::Sounds sounds_, Log& log_)
    : Game::Play_UI_umbrane(renderer_, window_, sounds_), log(log_)
{
}

void Recording_play_ui::init()
{
    Game::Play_UI_umbrane::init();
    // Taken by reference, so the assignment at the end swaps the panel in its own slot and keeps
    // the order of the children.
    for (auto& child : children) {
        const auto panel = std::dynamic_pointer_cast<GE::Stack_panel>(child);
        if (!panel)
            continue;
        const auto recording = std::make_shared<Recording_panel>(*panel, log);
        // A copy of the list, needed because remove_children() empties the original.
        const auto moved = panel->get_children();
        panel->remove_children();
        // Restacked as the loader stacked them, without logging the layout's own values.
        for (const auto& grandchild : moved)
            recording->GE::Stack_panel::add_child(grandchild);
        // Set by hand, because writing straight into children bypasses add_child.
        recording->parent = weak_from_this();
        child = recording;
    }
}

void Recording_play_ui::refresh()
{
    // Logged before the base class runs, so the entry stands ahead of anything the refresh itself
    // writes.
    log.push_back("refresh play_ui");
    Game::Play_UI_umbrane::refresh();
}

Recording_main_menu::Recording_main_menu(GE::Renderer* renderer_, GE::Window* window_, Game::Sounds sounds_,
                                         Log& log_, const std::string& layout_file_)
    : Game::Main_menu_umbrane(renderer_, window_, sounds_), log(log_)
{
    if (!layout_file_.empty())
        layout_file = layout_file_;
}

void Recording_main_menu::refresh()
{
    log.push_back("refresh main_menu");
    Game::Main_menu_umbrane::refresh();
}

Recording_game_over_menu::Recording_game_over_menu(GE::Renderer* renderer_, GE::Window* window_,
                                                   Game::Sounds sounds_, Log& log_)
    : Game::Game_over_menu_umbrane(renderer_, window_, sounds_), log(log_)
{
}

void Recording_game_over_menu::refresh()
{
    log.push_back("refresh game_over_menu");
    Game::Game_over_menu_umbrane::refresh();
}

Recording_factory::Recording_factory(Log& log_, Game::Sounds sounds_, const std::string& main_menu_layout_)
    : log(log_), sounds(sounds_), main_menu_layout(main_menu_layout_)
{
}

std::unique_ptr<Game::Play_UI> Recording_factory::make_play_ui(GE::Renderer& renderer, GE::Window& window)
{
    log.push_back("make play_ui");
    return std::make_unique<Recording_play_ui>(&renderer, &window, sounds, log);
}

std::unique_ptr<Game::Main_menu> Recording_factory::make_main_menu(GE::Renderer& renderer, GE::Window& window)
{
    log.push_back("make main_menu");
    return std::make_unique<Recording_main_menu>(&renderer, &window, sounds, log, main_menu_layout);
}

std::unique_ptr<Game::Settings_menu> Recording_factory::make_settings_menu(GE::Display& display,
                                                                           GE::Settings& settings,
                                                                           GE::Save_store& saves)
{
    log.push_back("make settings_menu");
    return std::make_unique<Game::Settings_menu_umbrane>(display, settings, saves, sounds);
}

std::unique_ptr<Game::Game_over_menu> Recording_factory::make_game_over_menu(GE::Renderer& renderer,
                                                                             GE::Window& window)
{
    log.push_back("make game_over_menu");
    return std::make_unique<Recording_game_over_menu>(&renderer, &window, sounds, log);
}

Test_settings_menu::Test_settings_menu(GE::Display& display_, GE::Settings& settings_, GE::Save_store& saves_,
                                       Game::Sounds sounds_, const std::string& layout_file_)
    : Game::Settings_menu(display_, settings_, saves_, sounds_, layout_file_)
{
}

void Test_settings_menu::set_entries(const std::vector<std::string>& texts)
{
    const auto font = renderer->cache().get_font("RobotoCondensed-Regular.ttf", 22);
    entries.clear();
    resolution_list->items.clear();
    for (const auto& text : texts) {
        auto entry = std::make_shared<GE::Label>(*renderer, "", font, resolution_list->get_color(), text);
        entries.push_back(entry);
        resolution_list->items.push_back(entry);
    }
    resolution_list->selected = current_resolution_index();
}

namespace {

// USERPROFILE must be set: getenv returns null otherwise, and a path cannot be built from null.
std::filesystem::path profile() { return std::getenv("USERPROFILE"); }

}  // namespace

Run_folder::Run_folder(const std::string& word_list_fixture) : previous(std::filesystem::current_path())
{
    static int made = 0;
    folder = std::filesystem::temp_directory_path() /
             ("tu-screens-run-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(TU_RUN_DIR))
        if (entry.is_regular_file() && entry.path().filename() != "dictionary.txt" &&
            entry.path().filename() != "accepted.txt")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    // The fixture's words are the answers and the only words that solve: a test's game sees no
    // word it did not list.
    if (!word_list_fixture.empty()) {
        std::filesystem::copy_file(test::fixture(word_list_fixture), folder / "dictionary.txt");
        std::filesystem::copy_file(test::fixture(word_list_fixture), folder / "accepted.txt");
    }
    std::filesystem::current_path(folder);
}

// Leaves the folder before deleting it. The error_code overloads keep filesystem errors from being
// thrown out of a destructor.
Run_folder::~Run_folder()
{
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path save_folder() { return test::game_folder(profile(), "Tarnavel Umbrane"); }

void write_save_file(const std::string& name, const std::string& contents)
{
    std::filesystem::create_directories(save_folder());
    std::ofstream(save_folder() / name, std::ios::binary) << contents;
}

// A missing file gives nullopt and an empty file gives an empty string, so tests can tell the two
// apart.
std::optional<std::string> read_save_file(const std::string& name)
{
    std::ifstream in(save_folder() / name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::optional<std::string> saved_size_and_flag()
{
    auto contents = read_save_file("settings.data");
    if (!contents)
        return contents;
    const auto first = contents->find('\n');
    if (first != std::string::npos)
        contents->erase(std::min(contents->size(), contents->find('\n', first + 1)));
    if (!contents->empty() && contents->back() == '\r')
        contents->pop_back();
    return contents;
}

void forget_saves()
{
    std::error_code ignored;
    std::filesystem::remove_all(save_folder(), ignored);
}

void forget_kept_game()
{
    std::error_code ignored;
    std::filesystem::remove(save_folder() / "game.data", ignored);
}

void send(Game::Words_puzzle& game, Uint32 type, SDL_FPoint at, Uint8 button)
{
    SDL_WarpMouseInWindow(game.window.handle, static_cast<int>(at.x), static_cast<int>(at.y));
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(at.x);
        event.motion.y = static_cast<Sint32>(at.y);
    } else {
        event.button.button = button;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
    }
    game.handle_event(event);
}

std::vector<std::string> lit_buttons(const GE::Display_object_container& root)
{
    std::vector<std::string> lit;
    for (const auto& child : root.get_children()) {
        if (const auto button = std::dynamic_pointer_cast<GE::Button>(child); button && button->highlight != GE::Highlight::none)
            lit.push_back(button->id);
        if (const auto container = std::dynamic_pointer_cast<GE::Display_object_container>(child)) {
            const auto inner = lit_buttons(*container);
            lit.insert(lit.end(), inner.begin(), inner.end());
        }
    }
    return lit;
}

SDL_FPoint centre_of(const GE::Display_object& object)
{
    const SDL_FRect r = object.absolute_rect();
    return SDL_FPoint{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Searches depth first in child order and returns the first match, or null. Ids such as "exit"
// occur in more than one menu, so the result depends on which menus are attached at the moment.
// The root itself is not compared.
std::shared_ptr<GE::Display_object> find_descendant(const GE::Display_object_container& root, const std::string& id)
{
    for (const auto& child : root.get_children()) {
        if (child->id == id)
            return child;
        if (const auto container = std::dynamic_pointer_cast<GE::Display_object_container>(child))
            if (auto found = find_descendant(*container, id))
                return found;
    }
    return nullptr;
}

std::vector<SDL_Color> read_region(SDL_Renderer* renderer, const SDL_Rect& rect)
{
    // Four bytes per pixel and no padding between rows: a 2 x 2 region takes 16 bytes. RGBA32
    // means the byte order R, G, B, A on any machine, so the bytes can be read off in turn.
    std::vector<Uint8> bytes(static_cast<std::size_t>(rect.w * rect.h * 4));
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, bytes.data(), rect.w * 4) != 0)
        ADD_FAILURE() << "SDL_RenderReadPixels: " << SDL_GetError();
    std::vector<SDL_Color> pixels;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        pixels.push_back(SDL_Color{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    return pixels;
}

SDL_Color brightest_pixel(SDL_Renderer* renderer, const SDL_Rect& rect)
{
    SDL_Color best{0, 0, 0, 0};
    // Starts below any real sum, so even a black first pixel is taken. Of equally bright pixels
    // the first one stays, and alpha plays no part.
    int best_sum = -1;
    for (const SDL_Color p : read_region(renderer, rect)) {
        const int sum = p.r + p.g + p.b;
        if (sum > best_sum) {
            best_sum = sum;
            best = p;
        }
    }
    return best;
}

Game::Random_source fixed_random()
{
    Game::Random_source zeros;
    zeros.replace([] { return 0; });
    return zeros;
}

void Game_test::SetUp()
{
    services.saves.set_folder("Tarnavel Umbrane");
    forget_saves();
}

void Game_test::TearDown()
{
    end_game();
    folder.reset();
    forget_saves();
}

void Game_test::use_word_list(const std::string& fixture_name)
{
    // The old copy goes first, so the new one returns to the real current folder.
    folder.reset();
    folder = std::make_unique<Run_folder>(fixture_name);
}

void Game_test::start_game() { start_game(Game::puzzle_style()); }

void Game_test::start_game_at(SDL_Point size)
{
    start_game();
    if (size.x == game->window.width && size.y == game->window.height)
        return;
    SDL_SetWindowSize(game->window.handle, size.x, size.y);
    game->on_window_resized(size.x, size.y);
}

void Game_test::start_game(const Game::Glyph_style& puzzle)
{
    Recording_factory factory(log, Game::Sounds(services.sounds), main_menu_layout);
    game = std::make_shared<Game::Words_puzzle>("Tarnavel Umbrane", SDL_Color{0, 0, 0, 255}, puzzle,
                                                Game::answer_style(), factory, services, fixed_random(), clock);
    // As run does before its loop.
    game->compose();
}

void Game_test::end_game()
{
    services.cache.clear_textures();
    game.reset();
}

bool Game_test::click_at(float px, float py) { return game->handle_click("", px, py); }

bool Game_test::click_switcher(std::size_t index)
{
    // The cells get their positions when the word is drawn.
    game->draw();
    const auto& switchers = game->get_puzzle()->get_switchers();
    if (index >= switchers.size()) {
        ADD_FAILURE() << "no switcher " << index << " in a word of " << switchers.size();
        return true;
    }
    const SDL_FPoint centre = test::switcher_centre(*switchers[index]);
    return click_at(centre.x, centre.y);
}

// With no switchers left, size() - 1 wraps round to the largest index, which the range check in
// click_switcher reports.
bool Game_test::click_last_switcher() { return click_switcher(game->get_puzzle()->get_switchers().size() - 1); }

// The element only has to be attached to the game; its visible flag is not looked at.
bool Game_test::click_on(const std::string& id)
{
    const auto target = find_shown(id);
    if (!target) {
        ADD_FAILURE() << "\"" << id << "\" is not shown";
        return true;
    }
    const SDL_FPoint p = centre_of(*target);
    return click_at(p.x, p.y);
}

void Game_test::solve()
{
    const auto puzzle = game->get_puzzle();
    const std::string word = game->get_word();
    const auto& cells = puzzle->cells();
    const auto& switchers = puzzle->get_switchers();
    for (std::size_t i = 0; i < switchers.size(); ++i) {
        std::size_t cell = 0;
        while (cell < cells.size() && cells[cell].get() != switchers[i])
            ++cell;
        ASSERT_LT(cell, cells.size());
        const char32_t right = game->get_run().round().cells()[cell].letter;
        for (int clicks = 0; clicks < 4 && switchers[i]->letter() != right; ++clicks)
            click_switcher(i);
        ASSERT_EQ(switchers[i]->letter(), right) << "switcher " << i << " of " << word;
    }
    ASSERT_EQ(game->get_run().state(), Game::Game_state::completed);
}

void Game_test::lose()
{
    for (int left = game->get_run().round().attempts(); left > 0; --left)
        click_switcher(0);
    ASSERT_EQ(game->get_run().state(), Game::Game_state::game_over);
}

// Names other than the five actions are taken as element ids. The result is that of the last
// click; "solve" and "lose" report none and leave it as it was.
bool Game_test::perform(const Step& step)
{
    bool running = true;
    for (int i = 0; i < step.times; ++i) {
        if (step.action == "switch")
            running = click_switcher(0);
        else if (step.action == "switch last")
            running = click_last_switcher();
        else if (step.action == "solve")
            solve();
        else if (step.action == "lose")
            lose();
        else if (step.action == "elsewhere")
            running = click_at(1.0f, 1.0f);
        else
            running = click_on(step.action);
    }
    return running;
}

// Returns the result of the last step alone, and true for an empty list.
bool Game_test::perform(const std::vector<Step>& steps)
{
    bool running = true;
    for (const auto& step : steps)
        running = perform(step);
    return running;
}

std::shared_ptr<GE::Display_object> Game_test::find_shown(const std::string& id) const
{
    return find_descendant(*game, id);
}

// A missing panel or label is returned as text, so a failed comparison says which one was not
// found.
std::string Game_test::shown_value(const std::string& panel, const std::string& label) const
{
    const auto container = game->get_play_ui()->get_child_as<GE::Display_object_container>(panel);
    if (!container)
        return "<no panel " + panel + ">";
    const auto value = container->get_child_as<GE::Label>(label);
    return value ? value->get_text() : "<no label " + label + ">";
}

// Calls the container's draw instead of the game's own and presents nothing. SDL leaves the back
// buffer undefined after a present, so pixels have to be read from a frame drawn this way.
void Game_test::draw_without_present()
{
    game->renderer.clear();
    game->GE::Display_object_container::draw(0.0f, 0.0f);
}

}  // namespace screens_test
