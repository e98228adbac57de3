// The how-to-play page: reached from the main menu's button and with F1 from anywhere (a word in
// play is paused first, as the overlay's "menu" pauses it), left with its "back" or Escape.
#include "game/screens/how_to_play.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

namespace {

using Game::Game_state;
using Game::Screen;
using screens_test::Game_test;

void press(Game::Words_puzzle& game, SDL_Keycode code)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    game.handle_event(event);
}

TEST_F(Game_test, how_to_play_opens_from_the_main_menu_and_goes_back)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    click_on("how_to_play");
    ASSERT_EQ(game->screen(), Screen::how_to_play);
    const auto example = game->get_how_to_play()->get_example();
    ASSERT_TRUE(example);
    EXPECT_EQ(example->text(), "CAT") << "the example row spells a word";
    EXPECT_EQ(example->get_switchers().size(), 2u) << "with light cells in it";
    click_on("back");
    EXPECT_EQ(game->screen(), Screen::main_menu);
    press(*game, SDLK_F1);
    EXPECT_EQ(game->screen(), Screen::how_to_play);
    press(*game, SDLK_ESCAPE);
    EXPECT_EQ(game->screen(), Screen::main_menu);
}

TEST_F(Game_test, f1_in_play_pauses_the_word_first)
{
    use_word_list("screens/one_per_length.txt");
    start_game();
    click_on("play");
    click_switcher(0);
    const int attempts = game->get_run().round().attempts();
    press(*game, SDLK_F1);
    EXPECT_EQ(game->screen(), Screen::how_to_play);
    EXPECT_EQ(game->get_run().state(), Game_state::paused);
    press(*game, SDLK_F1);
    EXPECT_EQ(game->screen(), Screen::how_to_play) << "F1 on the page itself changes nothing";
    press(*game, SDLK_ESCAPE);
    ASSERT_EQ(game->screen(), Screen::main_menu);
    click_on("play");
    EXPECT_EQ(game->get_run().state(), Game_state::playing);
    EXPECT_EQ(game->get_run().round().attempts(), attempts) << "the same word goes on";
}

}  // namespace
