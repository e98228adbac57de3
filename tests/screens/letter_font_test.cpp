#include "engine/base/errors.hpp"
#include "game/assembly/make_game.hpp"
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

}  // namespace
