#include "engine/base/errors.hpp"
#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "tests/persistence/fresh_profile.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using persistence_test::read_file;
using persistence_test::Save_files;
using persistence_test::write_file;

struct Writer {
    const char* file;
    std::function<bool(GE::Save_store& saves)> write;
};

const Writer writers[] = {
    {"settings.data",
     [](GE::Save_store& saves) {
         GE::Settings s;
         s.resolution = std::make_unique<GE::Resolution>("1280x720");
         return s.save(saves);
     }},
    {"save.data", [](GE::Save_store& saves) { return GE::save_best_score(saves, 17); }},
};

using Failed_write = Save_files;

// Lowers the largest file this process may write, and puts it back; the signal that would
// otherwise end the process at the limit is ignored meanwhile, so the write just fails.
class File_size_limit {
public:
    explicit File_size_limit(rlim_t bytes) : old_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &old_limit);
        rlimit lowered = old_limit;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~File_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
    }
    File_size_limit(const File_size_limit&) = delete;
    File_size_limit& operator=(const File_size_limit&) = delete;

private:
    rlimit old_limit{};
    void (*old_handler)(int);
};

// Sends stderr into a pipe while it lives; enough for a line or two of warnings.
class Stderr_pipe {
public:
    Stderr_pipe() : saved(dup(2))
    {
        if (pipe(ends) != 0)
            ADD_FAILURE() << "no pipe";
        dup2(ends[1], 2);
    }
    ~Stderr_pipe()
    {
        dup2(saved, 2);
        close(saved);
        close(ends[0]);
        close(ends[1]);
    }
    Stderr_pipe(const Stderr_pipe&) = delete;
    Stderr_pipe& operator=(const Stderr_pipe&) = delete;

    // What was written so far; never waits for more.
    std::string text() const
    {
        std::cerr.flush();
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        std::string bytes;
        char buffer[512];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        return bytes;
    }

private:
    int saved;
    int ends[2] = {-1, -1};
};

TEST_F(Failed_write, a_folder_where_the_file_goes_stays_and_no_temporary_file_is_left)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("target-") + w.file);
        const fs::path target = folder() / w.file;
        write_file(target / "inside", "kept");

        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(w.write(saves));
        const std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_EQ(read_file(target / "inside"), "kept");
        EXPECT_EQ(persistence_test::tree_of(folder()),
                  persistence_test::with_lock({w.file, std::string(w.file) + "/inside"}))
            << "no temporary file is left";
        EXPECT_EQ(warning, "warning: could not write " + target.string() + ": Is a directory\n");
    }
}

// A file size limit makes every write beyond it fail as a full disk does.
TEST_F(Failed_write, a_full_disk_keeps_the_old_file_leaves_nothing_behind_and_warns)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("full-") + w.file);
        const fs::path target = folder() / w.file;
        write_file(target, "old contents");

        std::string warning;
        {
            // gtest's capture goes through a file, which the limit would cut short: use a pipe.
            const Stderr_pipe captured;
            const File_size_limit limit(1);
            EXPECT_NO_THROW(w.write(saves));
            warning = captured.text();
        }

        EXPECT_EQ(read_file(target), "old contents");
        EXPECT_EQ(persistence_test::tree_of(folder()), persistence_test::with_lock({w.file}));
        EXPECT_EQ(warning, "warning: could not write " + target.string() + ": File too large\n");
    }
}

// A save that fails never ends the game: both writers report it, once, naming the file, and
// leave a line for the player.
TEST_F(Failed_write, a_folder_that_cannot_be_made_is_reported_naming_the_file_and_never_thrown)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("blocked-") + w.file);
        // The folder that holds the game's folder is a file.
        const fs::path blocker = folder().parent_path();
        write_file(blocker, "a file, not a folder");
        const fs::path target = folder() / w.file;
        saves.take_problem();

        testing::internal::CaptureStderr();
        bool written = true;
        EXPECT_NO_THROW(written = w.write(saves));
        const std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(written);
        EXPECT_EQ(warning, "warning: could not save " + target.string() + ": Cannot make a directory\n");
        const GE::Save_problem problem = saves.take_problem();
        EXPECT_EQ(problem.line(), "Could not save " + target.string());
        EXPECT_EQ(problem.reason, "Cannot make a directory");
        EXPECT_TRUE(saves.take_problem().empty()) << "told once";
        EXPECT_EQ(read_file(blocker), "a file, not a folder");
    }
}

TEST_F(Failed_write, a_file_that_cannot_be_written_leaves_a_line_for_the_player)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("line-") + w.file);
        const fs::path target = folder() / w.file;
        write_file(target / "inside", "kept");
        saves.take_problem();

        testing::internal::CaptureStderr();
        EXPECT_FALSE(w.write(saves));
        testing::internal::GetCapturedStderr();
        const GE::Save_problem problem = saves.take_problem();
        EXPECT_EQ(problem.line(), "Could not save " + target.string());
        EXPECT_EQ(problem.reason, "Is a directory") << "the system's reason, for the notice";

        fs::remove_all(target);
        EXPECT_TRUE(w.write(saves));
        EXPECT_TRUE(saves.take_problem().empty()) << "a save that worked leaves nothing to tell";
    }
}

// What a store was told belongs to it alone: a second game's store (a test's, a new run's) leaves
// the player its own line for a failure the first store told already.
TEST_F(Failed_write, each_store_leaves_a_line_once_whatever_another_store_was_told)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.file);
        new_profile(std::string("stores-") + w.file);
        write_file(folder() / w.file / "inside", "kept");
        GE::Save_store other("Persistence Test");

        testing::internal::CaptureStderr();
        EXPECT_FALSE(w.write(saves));
        const GE::Save_problem first = saves.take_problem();
        EXPECT_FALSE(w.write(saves));
        const GE::Save_problem again = saves.take_problem();
        EXPECT_FALSE(w.write(other));
        const GE::Save_problem other_first = other.take_problem();
        testing::internal::GetCapturedStderr();

        EXPECT_EQ(first.reason, "Is a directory");
        EXPECT_TRUE(again.empty()) << "told once to the first store";
        EXPECT_EQ(other_first.reason, "Is a directory") << "the other store was told nothing yet";
    }
}

}  // namespace
