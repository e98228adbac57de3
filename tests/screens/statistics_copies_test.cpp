// Copies of the game ending games at the same moment: every game is in the file afterwards.
#include "game/assembly/saved_files.hpp"
#include "tests/screens/screens_support.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using screens_test::Game_test;

TEST_F(Game_test, copies_saving_statistics_at_once_add_up_every_game)
{
    constexpr int copies = 4;
    constexpr int games_each = 25;
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each copy read the file once at its start, as the game does, and never again.
            Game::Statistics shown = Game::load_statistics(services.saves);
            for (int ended = 0; ended < games_each; ++ended)
                shown = Game::record_statistics(services.saves, shown, [copy](Game::Statistics& record) {
                    Game::add_game(record, copy + 1);
                });
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const Game::Statistics record = Game::load_statistics(services.saves);
    EXPECT_EQ(record.games, copies * games_each);
    EXPECT_EQ(record.words, games_each * (1 + 2 + 3 + 4));
    EXPECT_EQ(record.best, copies);
    for (int score = 1; score <= copies; ++score)
        EXPECT_EQ(record.scores.at(score), games_each) << score;
}

}  // namespace
