// Everything the player clicks is at least 44 x 44 pixels in the 800 x 600 window: every button of
// every layout the game ships, and every letter cell of a word in play.
#include "engine/ui/layout_loader.hpp"
#include "engine/ui/ui.hpp"
#include "engine/widgets/button.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using screens_test::Game_test;

constexpr float smallest_target = 44.0f;

// Every button of the container and of the containers inside it.
void expect_large_buttons(const GE::Display_object_container& container, const std::string& layout, int& buttons)
{
    for (const auto& child : container.get_children()) {
        if (const auto button = std::dynamic_pointer_cast<GE::Button>(child)) {
            ++buttons;
            EXPECT_GE(button->get_width(), smallest_target) << layout << ": \"" << button->id << "\"";
            EXPECT_GE(button->get_height(), smallest_target) << layout << ": \"" << button->id << "\"";
        }
        if (const auto inner = std::dynamic_pointer_cast<GE::Display_object_container>(child))
            expect_large_buttons(*inner, layout, buttons);
    }
}

TEST_F(Game_test, every_button_of_every_layout_is_a_large_target)
{
    start_game();
    ASSERT_EQ(game->window.width, 800);
    ASSERT_EQ(game->window.height, 600);
    for (const char* layout : {"main_menu.xml", "play_ui.xml", "game_over_menu.xml", "settings_menu.xml",
                               "how_to_play.xml"}) {
        auto screen = std::make_shared<GE::UI>(&game->renderer, &game->window);
        GE::Layout_loader loader(&game->renderer, &game->window);
        load_layout(loader, *screen, layout);
        int buttons = 0;
        expect_large_buttons(*screen, layout, buttons);
        EXPECT_GT(buttons, 0) << layout << " has buttons to check";
    }
}

TEST_F(Game_test, every_letter_cell_is_a_large_target)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    click_on("play");
    // The longest words too: the cells keep their size however many there are.
    for (int level = 1; level <= 9; ++level) {
        game->get_run().set_level(level);
        game->get_router().apply(Game::Next_word{});
        game->compose();
        draw_without_present();
        const auto& puzzle = *game->get_puzzle();
        ASSERT_FALSE(puzzle.get_switchers().empty());
        for (const auto* cell : puzzle.get_switchers()) {
            const SDL_FRect box = cell->placed_box();
            EXPECT_GE(box.w, smallest_target) << "level " << level;
            EXPECT_GE(box.h, smallest_target) << "level " << level;
            EXPECT_GE(box.x, 0.0f) << "level " << level << ": a cell leaves the window";
            EXPECT_LE(box.x + box.w, 800.0f) << "level " << level << ": a cell leaves the window";
        }
        // Neighbouring targets never overlap: a click lands on one cell only.
        const auto& switchers = puzzle.get_switchers();
        for (std::size_t i = 1; i < switchers.size(); ++i)
            EXPECT_LE(switchers[i - 1]->placed_box().x + switchers[i - 1]->placed_box().w,
                      switchers[i]->placed_box().x)
                << "level " << level;
    }
}

}  // namespace
