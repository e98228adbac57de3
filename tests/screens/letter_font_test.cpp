#include "engine/base/errors.hpp"
#include "engine/media/font.hpp"
#include "game/assembly/make_game.hpp"
#include "game/rules/alphabet.hpp"
#include "game/rules/languages.hpp"
#include "game/screens/play_screen.hpp"
#include "tests/screens/screens_support.hpp"
#include "tests/support/scratch.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using screens_test::Game_test;

// A cut letter font made the letters invisible; the game now refuses it at start, naming it.
TEST_F(Game_test, a_letter_font_that_cannot_draw_a_to_z_stops_the_start_naming_the_file)
{
    const test::Scratch_folder scratch("letter-font");
    std::ifstream in("RobotoMono-Medium.ttf", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = (scratch / "RobotoMono-Medium.ttf").string();
    test::write_bytes(cut, whole.substr(0, whole.size() * 9 / 10));

    Game::Glyph_style style = Game::puzzle_style();
    style.font_file = cut;
    try {
        start_game(style);
        ADD_FAILURE() << "the game started with a font that shows no letters";
    } catch (const GE::GE_runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "The font \"" + cut + "\" cannot draw \"A\", which the game shows");
    }
}

// Each language's letters must be drawn by both letter fonts as the game opens them: a font
// without Ä, Ö, Ü or Ñ fails here before a player meets an empty cell.
TEST(Letter_fonts, draw_every_letter_of_every_language)
{
    for (const Game::Glyph_style& style : {Game::puzzle_style(), Game::answer_style()})
        for (const Game::Language& language : Game::languages()) {
            SCOPED_TRACE(style.font_file + " " + language.code);
            const GE::Font font(style.font_file, style.font_size);
            EXPECT_NO_THROW(font.require_glyphs(Game::alphabet_of(language.code).latin1_letters()));
        }
}

// The letters of a language taken up later are checked at once, naming the font.
TEST_F(Game_test, letters_the_font_cannot_draw_are_refused_naming_the_font)
{
    start_game();
    try {
        game->get_play_screen()->use_letters("AB\x7F");
        ADD_FAILURE() << "a letter without a glyph was taken";
    } catch (const GE::GE_runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "The font \"RobotoMono-Medium.ttf\" cannot draw U+007F, which the game shows");
    }
    end_game();
}

}  // namespace
