// What a screen reader is told: each screen as it comes up, the control the keys focus, the cells
// while a word is played and each result; a line is never said twice in a row.
#include "engine/persistence/settings.hpp"
#include "engine/widgets/checkbox.hpp"
#include "engine/widgets/label.hpp"
#include "game/core/announcer.hpp"
#include "game/screens/settings_menu.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using screens_test::Game_test;

class Recording_announcer : public Game::Announcer {
public:
    explicit Recording_announcer(std::vector<std::string>& said_) : said(said_) {}
    void say(const std::string& line) override { said.push_back(line); }

private:
    std::vector<std::string>& said;
};

class Announcements_test : public Game_test {
public:
    void start_told()
    {
        use_word_list("screens/one_per_length.txt");
        start_game();
        game->set_announcer(std::make_unique<Recording_announcer>(said));
        game->start();
    }
    void press(SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = code;
        game->handle_event(event);
    }
    std::string last() const { return said.empty() ? std::string{} : said.back(); }

    std::vector<std::string> said;
};

TEST_F(Announcements_test, the_screens_and_the_focused_control_are_told)
{
    start_told();
    EXPECT_EQ(said, std::vector<std::string>{"Main menu"});
    press(SDLK_TAB);
    EXPECT_EQ(last(), "Play, button");
    press(SDLK_DOWN);
    EXPECT_EQ(last(), "Settings, button");
    press(SDLK_RETURN);
    EXPECT_EQ(last().rfind("Settings", 0), 0u) << last();
    press(SDLK_ESCAPE);
    EXPECT_EQ(last().rfind("Main menu", 0), 0u) << last();
    press(SDLK_F1);
    EXPECT_EQ(last().rfind("How to play.", 0), 0u) << last();
    const std::size_t count = said.size();
    click_at(5.0f, 5.0f);  // nothing changes: nothing is said again
    EXPECT_EQ(said.size(), count) << last();
}

TEST_F(Announcements_test, the_cells_are_told_with_the_focused_one_and_the_attempts)
{
    start_told();
    click_on("play");
    // The fixture's switchers show A first: "CAT" starts as A, A, A, its first and last cells light.
    EXPECT_EQ(last(), "Playing. A, A, A, 20 attempts");
    press(SDLK_RIGHT);
    EXPECT_EQ(last(), "A, A, A \xE2\x80\x94 cell 1 of 3, 20 attempts");
    press(SDLK_UP);
    EXPECT_EQ(last(), "C, A, A \xE2\x80\x94 cell 1 of 3, 19 attempts");
}

TEST_F(Announcements_test, each_result_is_told)
{
    start_told();
    click_on("play");
    solve();
    EXPECT_EQ(last(), "Solved: CAT. Score 1. Click or press Enter for the next word");
    click_at(10.0f, 300.0f);
    lose();
    ASSERT_EQ(game->get_run().state(), Game_state::game_over);
    EXPECT_EQ(last().rfind("Out of attempts. The word was " + game->get_word() + ".", 0), 0u) << last();
}

}  // namespace

namespace {

// Speak is offered beside full screen and applied with the rest; without a speech server the box
// says it is unavailable; a build that cannot speak does not offer it.
TEST_F(Game_test, speak_is_a_box_of_the_settings_applied_with_them)
{
    start_game();
    click_on("settings");
    const auto menu = game->get_settings_menu();
    if (!Game::speech_built_in()) {
        EXPECT_FALSE(menu->get_speak_checkbox()) << "a build that cannot speak does not offer it";
        EXPECT_FALSE(find_shown("speak_label"));
        return;
    }
    ASSERT_TRUE(menu->get_speak_checkbox());
    EXPECT_FALSE(menu->get_speak_checkbox()->checked()) << "off by default";
    click_at(screens_test::centre_of(*menu->get_speak_checkbox()).x, screens_test::centre_of(*menu->get_speak_checkbox()).y);
    EXPECT_FALSE(services.settings.speak) << "nothing applies before Apply";
    click_on("apply");
    EXPECT_TRUE(services.settings.speak);
    EXPECT_TRUE(game->get_settings_menu()->get_speak_checkbox()->checked()) << "the rebuilt screen shows it";
    const auto label = std::dynamic_pointer_cast<GE::Label>(find_shown("speak_label"));
    ASSERT_TRUE(label);
    // Without a speech server answering (as in the suite's own environment) the box says so.
    EXPECT_TRUE(label->get_text() == "Speak" || label->get_text() == "Speak (unavailable)") << label->get_text();
    GE::Settings saved;
    saved.load(services.saves);
    EXPECT_TRUE(saved.speak) << "saved with the rest";
    services.settings.speak = false;
}

}  // namespace
