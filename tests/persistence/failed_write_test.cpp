#include "engine/app/errors.hpp"
#include "engine/app/settings.hpp"
#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/save_file.hpp"
#include "tests/persistence/fresh_profile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using persistence_test::read_file;
using persistence_test::Save_files;
using persistence_test::write_file;

struct Writer {
    const char* file;
    std::function<bool()> write;
};

const Writer writers[] = {
    {"settings.data",
     [] {
         GE::Settings s;
         s.resolution = std::make_unique<GE::Resolution>("1280x720");
         return s.save();
     }},
    {"save.data", [] { return GE::save_best_score(17); }},
};

using Failed_write = Save_files;

// Folders standing in the way fail the write even for root, whom permission bits do not stop.
TEST_F(Failed_write, a_folder_where_the_temporary_file_goes_keeps_the_old_file_and_warns)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("temporary-") + w.file);
        const fs::path target = folder() / w.file;
        const fs::path temporary = folder() / (std::string(w.file) + ".tmp");
        write_file(target, "old contents");
        write_file(temporary / "someone else's", "x");

        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(w.write());
        const std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_EQ(read_file(target), "old contents");
        EXPECT_TRUE(fs::is_regular_file(temporary / "someone else's")) << "a folder not ours stays";
        EXPECT_EQ(warning, "warning: could not write " + target.string() + "\n");
    }
}

TEST_F(Failed_write, a_folder_where_the_file_goes_stays_and_no_temporary_file_is_left)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("target-") + w.file);
        const fs::path target = folder() / w.file;
        write_file(target / "inside", "kept");

        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(w.write());
        const std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_EQ(read_file(target / "inside"), "kept");
        EXPECT_FALSE(fs::exists(folder() / (std::string(w.file) + ".tmp")));
        EXPECT_EQ(warning, "warning: could not write " + target.string() + "\n");
    }
}

TEST_F(Failed_write, a_full_disk_keeps_the_old_file_and_warns)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("full-") + w.file);
        const fs::path target = folder() / w.file;
        write_file(target, "old contents");
        // Every write to /dev/full fails with "no space left", as on a full disk.
        fs::create_symlink("/dev/full", folder() / (std::string(w.file) + ".tmp"));

        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(w.write());
        const std::string warning = testing::internal::GetCapturedStderr();

        // Still the old file, not the device: reading that would never end.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_EQ(read_file(target), "old contents");
        EXPECT_EQ(warning, "warning: could not write " + target.string() + "\n");
    }
}

// A save that fails never ends the game: both writers report it, once, naming the file, and
// leave a line for the player.
TEST_F(Failed_write, a_folder_that_cannot_be_made_is_reported_naming_the_file_and_never_thrown)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        const fs::path home = new_profile(std::string("blocked-") + w.file);
        write_file(home / "Documents" / "My Games", "a file, not a folder");
        const fs::path target = home / "Documents" / "My Games" / "Persistence Test" / w.file;
        GE::take_save_problem();

        testing::internal::CaptureStderr();
        bool written = true;
        EXPECT_NO_THROW(written = w.write());
        const std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(written);
        EXPECT_EQ(warning, "warning: could not save " + target.string() + ": Can not make a directory\n");
        EXPECT_EQ(GE::take_save_problem(), "Could not save " + target.string());
        EXPECT_EQ(GE::take_save_problem(), "") << "told once";
        EXPECT_EQ(read_file(home / "Documents" / "My Games"), "a file, not a folder");
    }
}

TEST_F(Failed_write, a_file_that_cannot_be_written_leaves_a_line_for_the_player)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("line-") + w.file);
        const fs::path target = folder() / w.file;
        write_file(target / "inside", "kept");
        GE::take_save_problem();

        testing::internal::CaptureStderr();
        EXPECT_FALSE(w.write());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(GE::take_save_problem(), "Could not save " + target.string());

        fs::remove_all(target);
        EXPECT_TRUE(w.write());
        EXPECT_EQ(GE::take_save_problem(), "") << "a save that worked leaves nothing to tell";
    }
}

}  // namespace
