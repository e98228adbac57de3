#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "tests/persistence/fault_spy.hpp"
#include "tests/persistence/fresh_profile.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using persistence_test::read_file;
using persistence_test::write_file;

using Injected_faults = persistence_test::Save_files;

struct Read_fault {
    const char* what;
    const char* reason;
    // Makes reading `path` fail while the returned guard lives.
    std::function<std::shared_ptr<void>(const fs::path& path)> inject;
};

const Read_fault read_faults[] = {
    {"an I/O error", "Input/output error",
     [](const fs::path& p) {
         fault_spy::fail_reading(p, EIO);
         return std::shared_ptr<void>(nullptr, [](void*) { fault_spy::stop(); });
     }},
    {"no permission", "Permission denied",
     [](const fs::path& p) {
         fault_spy::fail_opening(p, EACCES);
         return std::shared_ptr<void>(nullptr, [](void*) { fault_spy::stop(); });
     }},
    // As in a process that leaks descriptors.
    {"no descriptor left", "Too many open files",
     [](const fs::path& p) {
         fault_spy::fail_opening(p, EMFILE);
         return std::shared_ptr<void>(nullptr, [](void*) { fault_spy::stop(); });
     }},
};

// The best score of a file that cannot be read is unknown, not 0: it is never written over, the
// player is told once with the reason, and once it reads again the higher score wins as ever.
TEST_F(Injected_faults, a_best_score_that_cannot_be_read_is_never_lowered)
{
    for (const auto& f : read_faults) {
        SCOPED_TRACE(f.what);
        new_profile(std::string("read-") + std::to_string(&f - read_faults));
        const fs::path path = folder() / "save.data";
        write_file(path, "500");
        saves.take_problem();

        testing::internal::CaptureStderr();
        std::int32_t loaded = -1;
        bool first = true;
        bool second = true;
        {
            const auto fault = f.inject(path);
            loaded = GE::load_best_score(saves);
            first = GE::save_best_score(saves, 100);
            second = GE::save_best_score(saves, 120);
        }
        const std::string warnings = testing::internal::GetCapturedStderr();

        EXPECT_EQ(loaded, 0) << "the game goes on with what it knows";
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_EQ(read_file(path), "500");
        const std::string refused = "warning: could not save " + path.string() + ": could not read it (" +
                                    f.reason + "), so the best score in it is kept\n";
        const std::string read_warning = "warning: could not read " + path.string() + ": " + f.reason + "\n";
        EXPECT_EQ(warnings, read_warning + refused) << "each said once";
        const GE::Save_problem problem = saves.take_problem();
        EXPECT_EQ(problem.line(), "Could not save " + path.string());
        EXPECT_EQ(problem.reason, "could not read it (" + std::string(f.reason) + "), so the best score in it is kept");

        EXPECT_TRUE(GE::save_best_score(saves, 100)) << "the file reads again";
        EXPECT_EQ(read_file(path), "500");
        EXPECT_TRUE(GE::save_best_score(saves, 600));
        EXPECT_EQ(read_file(path), "600");
    }
}

TEST_F(Injected_faults, settings_that_cannot_be_read_are_told_and_leave_the_record)
{
    const fs::path path = folder() / "settings.data";
    write_file(path, "1024x768\n1");
    GE::Settings s;

    testing::internal::CaptureStderr();
    fault_spy::fail_reading(path, EIO);
    s.load(saves);
    fault_spy::stop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: could not read " + path.string() + ": Input/output error\n");

    EXPECT_EQ(s.resolution->text, "800x600");
    EXPECT_FALSE(s.fullscreen);
}

// A file the system hands over a few bytes at a time (a network file system, a signal) reads as
// it does at once, by each reader and into the settings.
TEST_F(Injected_faults, a_file_handed_over_in_pieces_reads_as_a_whole)
{
    const fs::path path = folder() / "settings.data";
    const std::string text = "1024x768\n1";
    write_file(path, text);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        fault_spy::read_in_pieces(path, piece);
        const GE::Save_file_contents small = GE::read_save_file(path, 64);
        const GE::Save_file_contents start = GE::read_save_file(path, 5);
        std::string why;
        const std::optional<std::string> whole = GE::read_whole_file(path, 1024, why);
        std::vector<std::string> lines;
        std::size_t overlong = 0;
        const bool listed = GE::for_each_line(
            path, 64, [&](std::string_view line, bool) { lines.emplace_back(line); return true; }, overlong);
        GE::Settings s;
        s.load(saves);
        fault_spy::stop();

        EXPECT_EQ(small.status, GE::Save_file_contents::Status::read);
        EXPECT_EQ(small.bytes, text);
        EXPECT_EQ(start.bytes, "1024x") << "up to the limit";
        EXPECT_EQ(whole.value_or("(" + why + ")"), text);
        EXPECT_TRUE(listed);
        EXPECT_EQ(lines, (std::vector<std::string>{"1024x768", "1"}));
        EXPECT_EQ(s.resolution->text, "1024x768");
        EXPECT_TRUE(s.fullscreen);
    }
}

// Copies started together make the missing folders at once: the one a copy finds made by another
// meanwhile is as good as its own, and only something that is not a folder fails the save.
TEST_F(Injected_faults, a_folder_another_copy_made_meanwhile_is_no_failure)
{
    const struct {
        const char* made;  // by the other copy, just before this one makes it
        bool as_file;
        bool saved;
    } cases[] = {
        {".local", false, true},
        {".local/share", false, true},
        {".local/share/persistence-test", false, true},
        {".local/share/persistence-test", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.made) + (c.as_file ? " as a file" : ""));
        const fs::path home = new_profile(std::string("race-") + std::to_string(&c - cases));
        saves.take_problem();
        fault_spy::make_first(home / c.made, c.as_file);
        testing::internal::CaptureStderr();
        const bool saved = GE::save_best_score(saves, 7);
        const std::string warnings = testing::internal::GetCapturedStderr();
        fault_spy::stop();

        EXPECT_EQ(saved, c.saved);
        if (c.saved) {
            EXPECT_EQ(warnings, "");
            EXPECT_TRUE(saves.take_problem().empty());
            EXPECT_EQ(read_file(folder() / "save.data"), "7");
        } else {
            EXPECT_EQ(saves.take_problem().reason, "Cannot make a directory");
        }
    }
}

}  // namespace
