// A kept game's text: what is written reads back the same, and no damaged text is taken up.
#include "game/rules/saved_game.hpp"

#include "tests/support/media_environment.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

using Game::Cell;
using Game::Round;
using Game::Saved_game;

// HOUSE with its H and S switching (the S shown second), eleven attempts left.
Saved_game house()
{
    return Saved_game{Round::resumed("HOUSE",
                                     {Cell{'H', {'A', 'H', 'Q'}, 0}, Cell{'O', {}, 0}, Cell{'U', {}, 0},
                                      Cell{'S', {'T', 'S', 'E'}, 1}, Cell{'E', {}, 0}},
                                     11),
                      6, 2, false, {}};
}

const std::string house_text = "Tarnavel Umbrane game 1\n"
                               "mode normal\n"
                               "score 6\n"
                               "level 2\n"
                               "word HOUSE\n"
                               "attempts 11\n"
                               "cells AHQ:0 - - TSE:1 -\n";

using Case_list = std::initializer_list<std::pair<std::string, std::string>>;

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(Saved_game_test, a_game_is_written_as_lines_and_reads_back_the_same)
{
    EXPECT_EQ(Game::saved_game_text(house()), house_text);
    std::string problem;
    const auto read = Game::read_saved_game(house_text, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, house());
    EXPECT_EQ(read->round.attempts(), 11);
    EXPECT_EQ(read->round.start_attempts(), 20);
    EXPECT_EQ(read->round.shown(), "AOUSE");
}

// A game.data written before the cells held code points (letters A to Z, one byte each) reads as it
// always did, and writing it again gives the same bytes.
TEST(Saved_game_test, a_file_of_the_version_before_letters_were_code_points_reads_as_before)
{
    std::ifstream in(test::fixture("saves/game-before-letters.data"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    std::string problem;
    const auto read = Game::read_saved_game(text, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(read->daily);
    EXPECT_EQ(read->round.word(), "FOX");
    EXPECT_EQ(read->round.cells()[0], (Cell{U'F', {U'C', U'F', U'W'}, 1}));
    EXPECT_EQ(read->round.cells()[2], (Cell{U'X', {U'X', U'E', U'P'}, 0}));
    EXPECT_EQ(read->round.shown(), "FOX");
    EXPECT_EQ(read->daily_run.attempts_left, 58);
    EXPECT_EQ(Game::saved_game_text(*read), text);
}

// A German word keeps its umlauts: the cells are written in UTF-8 and read back as code points.
TEST(Saved_game_test, letters_beyond_z_are_written_in_utf8_and_read_back)
{
    const Saved_game tuer{Round::resumed("T\xC3\x9CR",
                                         {Cell{U'T', {}, 0}, Cell{U'\u00DC', {U'U', U'\u00DC', U'\u00D6'}, 2},
                                          Cell{U'R', {}, 0}},
                                         7),
                          1, 1, false, {}};
    const std::string text = Game::saved_game_text(tuer);
    EXPECT_NE(text.find("word T\xC3\x9CR\n"), std::string::npos) << text;
    EXPECT_NE(text.find("cells - U\xC3\x9C\xC3\x96:2 -\n"), std::string::npos) << text;
    std::string problem;
    const auto read = Game::read_saved_game(text, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, tuer);
    EXPECT_EQ(read->round.shown(), "T\xC3\x96R");
    const Case_list damaged = {
        {"U\xC3\x9C\xC3\x96:2", "U\xC3\x9C\xC3:2"},      // a letter cut short
        {"U\xC3\x9C\xC3\x96:2", "U\xC3\xBC\xC3\x96:2"},  // ü in lower case
        {"U\xC3\x9C\xC3\x96:2", "U\xC3\x9C\xC3\x96:3"},  // three letters, the fourth shown
        {"U\xC3\x9C\xC3\x96:2", "UO\xC3\x96:2"},          // the hidden Ü is not a candidate
    };
    for (const auto& [from, to] : damaged) {
        EXPECT_FALSE(Game::read_saved_game(replaced(text, from, to), problem)) << to;
        EXPECT_EQ(problem, "cells that do not fit the word");
    }
    EXPECT_FALSE(Game::read_saved_game(replaced(text, "word T\xC3\x9CR", "word T\xC3R"), problem));
    EXPECT_EQ(problem, "no word");
}

TEST(Saved_game_test, a_daily_run_keeps_its_date_its_words_and_its_shared_attempts)
{
    Saved_game daily = house();
    daily.daily = true;
    daily.daily_run.date = Game::Date{2027, 1, 2};
    daily.daily_run.words[0] = Game::Daily_word{true, true, 4};
    daily.daily_run.words[1] = Game::Daily_word{true, false, 9};
    daily.daily_run.attempts_left = 107;
    const std::string text = Game::saved_game_text(daily);
    EXPECT_NE(text.find("mode daily\ndate 2027-01-02\ndaily_words s4 x9 - - - - - - - -\ndaily_attempts 107\n"),
              std::string::npos)
        << text;
    std::string problem;
    const auto read = Game::read_saved_game(text, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, daily);
    for (const auto& [from, to] : {std::pair{"date 2027-01-02", "date 2027-02-30"},
                                   std::pair{"daily_attempts 107", "daily_attempts 121"},
                                   std::pair{"s4 x9 - - - - - - - -", "s4 x9 - -"},
                                   std::pair{"s4 x9 - - - - - - - -", "s4 s4 s4 s4 s4 s4 s4 s4 s4 s4"}}) {
        EXPECT_FALSE(Game::read_saved_game(replaced(text, from, to), problem)) << to;
        EXPECT_EQ(problem, "a daily run that does not add up") << to;
    }
}

TEST(Saved_game_test, windows_line_ends_blank_lines_and_unknown_keys_read_as_well)
{
    std::string crlf;
    for (const char c : house_text)
        crlf += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
    std::string problem;
    const auto read = Game::read_saved_game(crlf + "hint_used 1\r\n", problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, house());
}

TEST(Saved_game_test, an_empty_text_is_no_game_and_no_problem)
{
    for (const char* const text : {"", "\n", "\r\n\n"}) {
        std::string problem = "left over";
        EXPECT_FALSE(Game::read_saved_game(text, problem));
        EXPECT_EQ(problem, "");
    }
}

TEST(Saved_game_test, a_damaged_or_newer_text_is_refused_with_its_reason)
{
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"score 6\n", "no version line"},
        {replaced(house_text, "game 1", "game x"), "no version line"},
        {replaced(house_text, "game 1", "game 2"), "a newer version's game"},
        {replaced(house_text, "mode normal", "mode race"), "an unknown mode"},
        {replaced(house_text, "score 6", "score -1"), "a number out of range"},
        {replaced(house_text, "score 6", "score 99999999999"), "a number out of range"},
        {replaced(house_text, "level 2", "level 10"), "a number out of range"},
        {replaced(house_text, "attempts 11", "attempts 0"), "a number out of range"},
        {replaced(house_text, "attempts 11", "attempts 11x"), "a number out of range"},
        {replaced(house_text, "word HOUSE", "word house"), "no word"},
        {replaced(house_text, "word HOUSE", "word HO"), "no word"},
        {replaced(house_text, "cells AHQ:0 - - TSE:1 -", "cells AHQ:0 - - TSE:1"), "cells that do not fit the word"},
        {replaced(house_text, "cells AHQ:0 - - TSE:1 -", "cells AHQ:0 - - TSE:1 - -"),
         "cells that do not fit the word"},
        {replaced(house_text, "TSE:1", "TXE:1"), "cells that do not fit the word"},
        {replaced(house_text, "TSE:1", "TSE:3"), "cells that do not fit the word"},
        {replaced(house_text, "TSE:1", "TsE:1"), "cells that do not fit the word"},
        {replaced(house_text, "AHQ:0", "H"), "cells that do not fit the word"},
        {replaced(house_text, "cells AHQ:0 - - TSE:1 -", "cells - - - - -"), "cells that do not fit the word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        EXPECT_FALSE(Game::read_saved_game(c.text, problem));
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
