#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/replace_file.hpp"
#include "tests/persistence/fresh_profile.hpp"
#include "tests/persistence/save_race.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using persistence_test::read_file;
using persistence_test::tree_of;
using persistence_test::write_file;

using Copies = persistence_test::Save_files;

// Four copies of the game save their best at the same moment, round after round: the file always
// ends at the highest score saved, whole, and every save works, the first ones too, which make
// the missing folders together. Without the lock most rounds end lower.
TEST_F(Copies, four_copies_saving_at_once_leave_the_highest_score)
{
    std::mt19937 random(20270102);
    int lowered = 0;
    int failed = 0;
    std::string first_bad;
    for (int round = 0; round < 60; ++round) {
        // Every other round starts without the save folder; the others on a best saved earlier.
        new_profile("round" + std::to_string(round));
        std::int32_t highest = 0;
        if (round % 2 == 1) {
            highest = 10 * round + 2;
            write_file(folder() / "save.data", std::to_string(highest));
        }
        std::vector<std::int32_t> values = {10 * round, 10 * round + 1, 10 * round + 3, 10 * round + 4};
        std::shuffle(values.begin(), values.end(), random);
        highest = std::max(highest, *std::max_element(values.begin(), values.end()));

        failed += persistence_test::save_at_once(saves, values);

        const std::string saved = read_file(folder() / "save.data");
        if (saved != std::to_string(highest) && lowered++ == 0)
            first_bad = "round " + std::to_string(round) + ": " + saved + " instead of " + std::to_string(highest);
        EXPECT_EQ(tree_of(folder()), persistence_test::with_lock({"save.data"})) << "round " << round;
    }
    EXPECT_EQ(lowered, 0) << "rounds that ended below the highest score; first: " << first_bad;
    EXPECT_EQ(failed, 0) << "saves that failed";
}

}  // namespace
