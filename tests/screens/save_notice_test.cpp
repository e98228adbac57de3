// The notice of a failed save: the start, the file's name and the reason always whole; the
// folder gives way in the middle; the second line says what is kept.
#include "game/screens/save_notice.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character ten pixels wide, as a monospace font would draw it.
float ten_per_character(const std::string& line) { return 10.0f * static_cast<float>(line.size()); }

TEST(Save_notice, shortens_the_folder_in_the_middle_and_says_what_is_kept)
{
    struct Case {
        const char* name;
        GE::Save_problem problem;
        float room;
        std::string problem_line;
        std::string kept;
    };
    const Case cases[] = {
        {"fits as it is", {"/home/ann/save.data", "Permission denied"}, 1000.0f,
         "Could not save /home/ann/save.data (permission denied)",
         "The best score is kept for this run."},
        {"a long folder gives way in the middle",
         {"/home/older-name-for-a-player/.local/share/tarnavel-umbrane/save.data", "No space left on device"}, 640.0f,
         "Could not save /home...brane/save.data (no space left on device)",
         "The best score is kept for this run."},
        {"the settings", {"/home/older-name-for-a-player/.local/share/tarnavel-umbrane/settings.data", ""}, 600.0f,
         "Could not save /home/older-na...rnavel-umbrane/settings.data", "The new settings stay in force for this run."},
        {"Windows folders", {"C:\\Users\\older-name-for-a-player\\Documents\\My Games\\Tarnavel Umbrane\\save.data", "Access is denied"}, 700.0f,
         "Could not save C:\\Users\\old...vel Umbrane\\save.data (access is denied)",
         "The best score is kept for this run."},
        {"no room at all: the start and the file stay", {"/a/very/long/folder/save.data", "EACCES"}, 10.0f,
         "Could not save .../save.data (EACCES)", "The best score is kept for this run."},
        {"a file the game does not name", {"other.txt", ""}, 1000.0f, "Could not save other.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Game::Save_notice_text text = Game::save_notice_text(c.problem, ten_per_character, c.room);
        EXPECT_EQ(text.problem, c.problem_line);
        EXPECT_EQ(text.kept, c.kept);
        if (c.room > 100.0f) {
            EXPECT_LE(ten_per_character(text.problem), c.room);
        }
    }
}

}  // namespace
