// What a word means, under it once its round ends: the text, where it stands, when it goes.
#include "engine/base/log.hpp"
#include "engine/widgets/label.hpp"
#include "game/screens/meaning_line.hpp"
#include "game/screens/play_screen.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Game::Game_state;
using screens_test::Game_test;

// Every character 10 pixels wide.
float ten_a_character(const std::string& text) { return 10.0f * static_cast<float>(text.size()); }

TEST(Wrap_words, lines_break_at_spaces_and_a_word_too_wide_stands_alone)
{
    struct Case {
        const char* name;
        const char* text;
        float room;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits", "CAT - a small animal", 200.0f, {"CAT - a small animal"}},
        {"exactly the room", "ab cd", 50.0f, {"ab cd"}},
        {"one pixel short", "ab cd", 49.0f, {"ab", "cd"}},
        {"three lines", "aa bb cc dd ee", 50.0f, {"aa bb", "cc dd", "ee"}},
        {"a word wider than the room", "a verylongword b", 50.0f, {"a", "verylongword", "b"}},
        {"runs of spaces", "  aa   bb  ", 200.0f, {"aa bb"}},
        {"nothing", "", 100.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GE::wrap_words(c.text, ten_a_character, c.room), c.lines);
    }
}

class Meaning_test : public Game_test {
public:
    const Game::Meaning_line& meaning() const { return game->get_play_screen()->get_meaning(); }
    std::string shown_text() const
    {
        std::string text;
        for (const auto& line : meaning().lines())
            text += (text.empty() ? "" : " ") + line->get_text();
        return text;
    }
    // Every meaning line that is among the game's children, in order.
    std::vector<std::shared_ptr<GE::Label>> shown_lines() const
    {
        std::vector<std::shared_ptr<GE::Label>> lines;
        for (const auto& child : game->get_children())
            if (child->id == "meaning")
                lines.push_back(std::dynamic_pointer_cast<GE::Label>(child));
        return lines;
    }
};

TEST_F(Meaning_test, a_solved_word_and_a_lost_one_say_what_they_mean_until_the_next_word)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    click_on("play");
    EXPECT_TRUE(shown_lines().empty());
    solve();
    EXPECT_EQ(shown_text(), "CAT - feline mammal usually having thick soft fur and no ability to roar");
    EXPECT_EQ(shown_lines().size(), meaning().lines().size());
    click_at(1.0f, 1.0f);  // the next word
    ASSERT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_TRUE(shown_lines().empty());
    EXPECT_TRUE(meaning().lines().empty());
    lose();
    EXPECT_EQ(shown_text(), "CAT - feline mammal usually having thick soft fur and no ability to roar");
    EXPECT_FALSE(shown_lines().empty());
    click_on("play_again");
    EXPECT_TRUE(shown_lines().empty());
}

TEST_F(Meaning_test, a_word_without_a_meaning_shows_none)
{
    // BAA has no meaning in the game's meanings; the list's other words are solved the same way.
    use_word_list("screens/two_of_three.txt");
    start_game();
    click_on("play");
    ASSERT_EQ(game->get_word(), "BAA");
    solve();
    ASSERT_EQ(game->get_run().state(), Game_state::completed);
    EXPECT_TRUE(shown_lines().empty());
}

// At every size the lines stay inside the window, below the word (or the answer line) and above
// the game-over buttons, one under the other.
TEST_F(Meaning_test, the_lines_fit_between_the_word_and_the_buttons_at_every_size)
{
    for (const SDL_Point size : {SDL_Point{640, 480}, SDL_Point{800, 600}, SDL_Point{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        use_word_list("screens/one_per_length.txt");
        start_game_at(size);
        click_on("play");
        // FRIENDSHIP, the longest word, with one of the longest meanings.
        game->get_run().set_level(8);
        game->get_router().apply(Game::Next_word{});
        game->compose();
        ASSERT_EQ(game->get_word(), "FRIENDSHIP");
        lose();
        draw_without_present();
        const auto lines = shown_lines();
        ASSERT_FALSE(lines.empty());
        const auto& cells = game->get_answer()->cells();
        const float answer_bottom = cells.back()->bounds().y + cells.back()->bounds().h;
        const SDL_FRect buttons = game->get_game_over_menu()->get_child("buttons_panel")->absolute_rect();
        float top = answer_bottom;
        for (const auto& line : lines) {
            const SDL_FRect box = line->absolute_rect();
            EXPECT_GE(box.x, 0.0f);
            EXPECT_LE(box.x + box.w, static_cast<float>(size.x));
            EXPECT_GE(box.y, top) << "below the answer line and the line before";
            top = box.y + box.h;
        }
        EXPECT_LE(top, buttons.y) << "above the game-over buttons";
        end_game();
    }
}

TEST_F(Meaning_test, without_the_meanings_file_the_game_starts_and_says_so_once)
{
    use_word_list("screens/one_per_length.txt");
    std::filesystem::remove("meanings.txt");
    GE::Warning_capture warnings;
    start_game();
    // Read for the play screen, before it is built: after the first frame at the latest.
    ASSERT_TRUE(game->step(false));
    ASSERT_EQ(warnings.warnings().size(), 1u);
    EXPECT_NE(warnings.warnings()[0].message.find("meanings.txt"), std::string::npos)
        << warnings.warnings()[0].message;
    EXPECT_NE(warnings.warnings()[0].message.find("without their meanings"), std::string::npos);
    click_on("play");
    solve();
    EXPECT_TRUE(shown_lines().empty());
    EXPECT_EQ(warnings.warnings().size(), 1u) << "said once";
}

}  // namespace
