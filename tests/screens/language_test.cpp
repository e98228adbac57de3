#include "engine/base/catalogue.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Game::Screen;
using screens_test::Game_test;

// A change of language reaches the screens as a palette change does: laid out again, each shows
// the new language's captions, those made in code (the options' values) as well as the layouts'.
TEST_F(Game_test, screens_laid_out_again_after_a_change_of_language_show_its_captions)
{
    start_game();
    const auto caption = [this](const char* id) {
        const auto button = std::dynamic_pointer_cast<GE::Button>(find_shown(id));
        return button ? button->get_label()->get_text() : std::string("(no button ") + id + ")";
    };
    const auto relaid = [this] {
        game->refresh_screens();
        game->compose();
    };
    ASSERT_TRUE(click_on("settings"));
    ASSERT_TRUE(click_on("options"));
    ASSERT_EQ(game->screen(), Screen::options);
    EXPECT_EQ(caption("sound"), "Sound: On");
    {
        const GE::Language_guard german("de", GE::read_catalogue(GE::catalogue_file("de", ".")));
        relaid();
        EXPECT_EQ(caption("sound"), "Ton: An");
        EXPECT_EQ(caption("back"), "Zur\xFC" "ck");
        ASSERT_TRUE(click_on("back"));
        ASSERT_TRUE(click_on("back"));
        ASSERT_EQ(game->screen(), Screen::main_menu);
        EXPECT_EQ(caption("play"), "Spielen");
        EXPECT_EQ(caption("statistics"), "Statistik");
    }
    relaid();
    EXPECT_EQ(caption("play"), "Play");
    EXPECT_EQ(caption("statistics"), "Statistics");
}

}  // namespace
