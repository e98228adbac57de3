#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/replace_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/save_lock.hpp"
#include "tests/persistence/fresh_profile.hpp"
#include "tests/support/portable.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using persistence_test::read_file;
using persistence_test::tree_of;
using persistence_test::write_file;

class Save_lock : public persistence_test::Save_files {
protected:
    void SetUp() override
    {
        Save_files::SetUp();
        fs::create_directories(folder());
    }
};

// Another copy that keeps the lock (stopped in a debugger, a frozen disk) delays a save by the
// bounded wait, never more; the save then goes ahead and says so, once until the lock is had again.
TEST_F(Save_lock, a_save_waits_a_bounded_time_for_a_held_lock_then_goes_ahead_saying_so_once)
{
    const fs::path path = folder() / "save.data";
    const std::string unlocked = "warning: another copy of the game held " + test::narrow(folder() / "saves.lock") +
                                 " for 1000 ms; saving " + test::narrow(path) + " without it\n";
    std::string warnings[3];
    bool saved[3] = {};
    std::chrono::steady_clock::duration waited{};
    {
        const GE::Save_lock other(folder());
        ASSERT_TRUE(other.held());
        EXPECT_FALSE(GE::Save_lock(folder(), std::chrono::milliseconds{0}).held()) << "the lock keeps others out";
        const auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        saved[0] = GE::save_best_score(saves, 5);
        warnings[0] = testing::internal::GetCapturedStderr();
        waited = std::chrono::steady_clock::now() - start;
        testing::internal::CaptureStderr();
        saved[1] = GE::save_best_score(saves, 6);
        warnings[1] = testing::internal::GetCapturedStderr();
    }
    testing::internal::CaptureStderr();
    const bool locked_again = GE::save_best_score(saves, 7);
    {
        const GE::Save_lock other(folder());
        saved[2] = GE::save_best_score(saves, 8);
        warnings[2] = testing::internal::GetCapturedStderr();
    }

    EXPECT_TRUE(saved[0] && saved[1] && locked_again && saved[2]);
    EXPECT_GE(waited, GE::Save_lock::default_wait) << "it waited for the other copy first";
    EXPECT_EQ(warnings[0], unlocked);
    EXPECT_EQ(warnings[1], "") << "said once";
    EXPECT_EQ(warnings[2], unlocked) << "said again after a save that had the lock";
    EXPECT_EQ(read_file(path), "8");
    EXPECT_TRUE(GE::Save_lock(folder(), std::chrono::milliseconds{0}).held()) << "a save lets the lock go";
}

#ifdef _WIN32
const std::vector<std::string> ours = {"save.data.4120.0.88211093.tmp", "settings.data.77.3.1000.tmp"};
#else
const std::vector<std::string> ours = {"save.data.Ab3xYz.tmp", "settings.data.000aZ9.tmp"};
#endif
// Names a save never gives its temporary files: someone else's, left alone.
const std::vector<std::string> not_ours = {
    "save.data.tmp", "save.data.Ab3xY.tmp", "save.data.Ab3-Yz.tmp", "notes.Ab3xYz.tmp",
    "save.data.Ab3xYz.tmp.old", "save.data.12.34.tmp", "save.data", "save.data.bad"};

TEST_F(Save_lock, the_start_removes_what_killed_saves_left_and_nothing_else)
{
    for (const auto& name : ours)
        write_file(folder() / name, "half a save");
    for (const auto& name : not_ours)
        write_file(folder() / name, "someone else's");
    // A folder under one of our names is not ours either.
    const std::string folder_name = ours[0].substr(0, ours[0].size() - 5) + "1.tmp";
    fs::create_directory(folder() / folder_name);
    std::vector<std::string> left = not_ours;
    left.push_back(folder_name);
    std::sort(left.begin(), left.end());

    {
        // Another copy holding the lock may be writing one of them: all stay.
        const GE::Save_lock other(folder());
        saves.tidy();
        EXPECT_EQ(tree_of(folder()).size(), ours.size() + left.size() + 1);
    }
    saves.tidy();

    EXPECT_EQ(tree_of(folder()), persistence_test::with_lock(left));
}

TEST_F(Save_lock, a_start_with_nothing_left_over_touches_nothing)
{
    write_file(folder() / "save.data", "3");
    saves.tidy();
    EXPECT_EQ(tree_of(folder()), std::vector<std::string>{"save.data"}) << "not even a lock file";
}

#ifndef _WIN32

// Something in the lock file's place: the save goes ahead without the lock and says why, once.
TEST_F(Save_lock, a_lock_file_that_cannot_be_opened_is_told_and_the_save_goes_ahead)
{
    fs::create_directory(folder() / "saves.lock");
    testing::internal::CaptureStderr();
    const bool first = GE::save_best_score(saves, 3);
    const bool second = GE::save_best_score(saves, 4);
    const std::string warnings = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(first && second);
    EXPECT_EQ(read_file(folder() / "save.data"), "4");
    EXPECT_EQ(warnings, "warning: could not lock " + (folder() / "saves.lock").string() +
                            ": Is a directory; saving " + (folder() / "save.data").string() + " without it\n");
}

// Which of the process's lowest descriptors are open.
std::vector<bool> open_descriptors()
{
    std::vector<bool> open;
    for (int fd = 0; fd < 64; ++fd)
        open.push_back(::fcntl(fd, F_GETFD) != -1);
    return open;
}

// A lock that was not taken lets its descriptor go at once; when it ends it must close nothing
// more, neither the number the process opened next in its place nor any other.
TEST_F(Save_lock, a_lock_not_taken_closes_no_descriptor_when_it_ends)
{
    const GE::Save_lock other(folder());
    ASSERT_TRUE(other.held());
    int reused = -1;
    std::vector<bool> before;
    {
        const GE::Save_lock refused(folder(), std::chrono::milliseconds{0});
        ASSERT_TRUE(refused.busy());
        reused = ::open("/dev/null", O_RDONLY);
        ASSERT_NE(reused, -1);
        before = open_descriptors();
    }
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_NE(::fcntl(reused, F_GETFD), -1) << "the descriptor opened after the refused lock";
    EXPECT_FALSE(GE::Save_lock(folder(), std::chrono::milliseconds{0}).held()) << "the holder still holds it";
    ::close(reused);
}

// Another copy replaces the file while this one reads it: the reader goes on with what it opened.
// (Wine replaces no file that is open, whatever it shares: there the replace waits the reader
// out, below.)
TEST_F(Save_lock, a_file_the_game_is_reading_can_be_replaced)
{
    const fs::path path = folder() / "save.data";
    write_file(path, "40");
    GE::Regular_file reader(path);
    ASSERT_TRUE(reader.is_open());

    EXPECT_TRUE(GE::save_best_score(saves, 41));

    EXPECT_EQ(read_file(path), "41");
    char bytes[8] = {};
    EXPECT_EQ(reader.read(bytes, sizeof bytes), 2);
    EXPECT_EQ(std::string(bytes), "40");
}

#else

// A reader in another copy of the game, or another program that does not share deleting (a virus
// scanner), blocks a replace while it holds the file; the replace is tried again until the reader
// lets go a moment later.
TEST_F(Save_lock, a_replace_waits_out_a_reader_holding_the_file)
{
    const struct {
        const char* what;
        std::function<std::shared_ptr<void>(const fs::path&)> open;
    } readers[] = {
        {"the game's own reader",
         [](const fs::path& p) { return std::static_pointer_cast<void>(std::make_shared<GE::Regular_file>(p)); }},
        {"a reader that does not share deleting",
         [](const fs::path& p) {
             return std::shared_ptr<void>(new int(_wopen(p.c_str(), _O_RDONLY | _O_BINARY)), [](int* fd) {
                 _close(*fd);
                 delete fd;
             });
         }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.what);
        const fs::path path = folder() / "settings.data";
        write_file(path, "old");
        auto reader = r.open(path);
        // The reader holds the file for 50 ms after the replace has begun (its temporary file is
        // there), well past the first attempt and well within the time the replace keeps trying.
        std::thread letting_go([&] {
            for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                 reader && std::chrono::steady_clock::now() < end; std::this_thread::yield())
                for (const auto& name : tree_of(folder()))
                    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        reader.reset();
                    }
        });
        testing::internal::CaptureStderr();
        const bool replaced = GE::replace_file(path, "new");
        const std::string warning = testing::internal::GetCapturedStderr();
        letting_go.join();
        reader.reset();

        EXPECT_TRUE(replaced) << warning;
        EXPECT_EQ(read_file(path), "new");
        EXPECT_EQ(tree_of(folder()), std::vector<std::string>{"settings.data"});
    }
}

TEST_F(Save_lock, a_reader_that_never_lets_go_fails_the_replace_with_the_systems_reason)
{
    const fs::path path = folder() / "settings.data";
    write_file(path, "old");
    const int blocker = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
    ASSERT_GE(blocker, 0);
    std::string reason;
    testing::internal::CaptureStderr();
    const bool replaced = GE::replace_file(path, "new", reason);
    const std::string warning = testing::internal::GetCapturedStderr();
    _close(blocker);

    EXPECT_FALSE(replaced);
    EXPECT_FALSE(reason.empty());
    EXPECT_NE(reason.find_first_not_of("0123456789 "), std::string::npos) << "words, not a number: " << reason;
    EXPECT_EQ(warning, "warning: could not write " + test::narrow(path) + ": " + reason + "\n");
    EXPECT_EQ(read_file(path), "old");
    EXPECT_EQ(tree_of(folder()), std::vector<std::string>{"settings.data"}) << "no temporary file is left";
}

#endif

}  // namespace
