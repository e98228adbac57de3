#include "engine/persistence/replace_file.hpp"
#include "tests/persistence/fresh_profile.hpp"
#include "tests/persistence/sync_spy.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using persistence_test::read_file;
using persistence_test::tree_of;
using persistence_test::write_file;

class Replace_file : public persistence_test::Save_files {
protected:
    void SetUp() override
    {
        Save_files::SetUp();
        fs::create_directories(folder());
        target = folder() / "settings.data";
    }
    fs::path target;
};

TEST_F(Replace_file, the_new_bytes_reach_the_disk_before_the_rename_and_the_rename_after_it)
{
    write_file(target, "old");
    sync_spy::start(target);
    ASSERT_TRUE(GE::replace_file(target, "1920x1080\n1"));
    const auto calls = sync_spy::stop();

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].folder);
    EXPECT_EQ(calls[0].bytes, "1920x1080\n1") << "the temporary file is flushed whole";
    EXPECT_EQ(calls[0].watched_bytes, "old") << "before it replaces the target";
    EXPECT_TRUE(calls[1].folder);
    EXPECT_EQ(calls[1].watched_bytes, "1920x1080\n1") << "the folder is flushed after the rename";
    EXPECT_EQ(tree_of(folder()), std::vector<std::string>{"settings.data"});
}

TEST_F(Replace_file, a_flush_that_fails_keeps_the_old_file_and_leaves_nothing_behind)
{
    write_file(target, "old");
    sync_spy::start(target);
    sync_spy::fail_file_flushes(true);
    testing::internal::CaptureStderr();
    const bool written = GE::replace_file(target, "new");
    const std::string warning = testing::internal::GetCapturedStderr();
    sync_spy::stop();

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(target), "old");
    EXPECT_EQ(tree_of(folder()), std::vector<std::string>{"settings.data"});
    EXPECT_EQ(warning, "warning: could not write " + target.string() + ": Input/output error\n");
}

// What a stale run, another program or an attacker may have left under the name "<target>.tmp".
struct Planted {
    const char* what;
    std::function<void(const fs::path& temporary, const fs::path& victim)> plant;
};

const Planted planted[] = {
    {"a folder", [](const fs::path& t, const fs::path&) { write_file(t / "someone else's", "x"); }},
    {"a link to a file of the player's", [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t); }},
    {"a link to a full disk", [](const fs::path& t, const fs::path&) { fs::create_symlink("/dev/full", t); }},
    {"a dangling link", [](const fs::path& t, const fs::path& v) { fs::create_symlink(v.string() + ".new", t); }},
};

TEST_F(Replace_file, nothing_under_the_old_temporary_name_blocks_the_save_or_is_written_through)
{
    for (const auto& p : planted) {
        SCOPED_TRACE(p.what);
        fs::remove_all(folder());
        const fs::path victim = folder() / "letter.txt";
        const fs::path temporary = folder() / "settings.data.tmp";
        write_file(victim, "the player's own words");
        write_file(target, "old");
        p.plant(temporary, victim);

        testing::internal::CaptureStderr();
        EXPECT_TRUE(GE::replace_file(target, "1920x1080\n0"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        EXPECT_EQ(read_file(target), "1920x1080\n0");
        EXPECT_EQ(read_file(victim), "the player's own words");
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary))) << "what was planted is not ours to remove";
        EXPECT_FALSE(fs::exists(folder() / "letter.txt.new"));
    }
}

// Two writers at once (two copies of the game) and a reader: every read sees one writer's whole
// text, never a mix, never an empty file, and no temporary file is left.
TEST_F(Replace_file, racing_writers_leave_one_whole_text_and_a_reader_never_sees_a_mix)
{
    const std::string first(9, '1');
    const std::string second = "22";
    write_file(target, second);
    std::atomic<bool> done{false};
    std::atomic<int> bad_reads{0};
    std::string bad;
    std::thread reader([&] {
        while (!done) {
            const std::string seen = read_file(target);
            if (seen != first && seen != second && bad_reads++ == 0)
                bad = seen;
        }
    });
    auto writer = [&](const std::string& text) {
        for (int round = 0; round < 300; ++round)
            GE::replace_file(target, text);
    };
    std::thread one(writer, first);
    std::thread two(writer, second);
    one.join();
    two.join();
    done = true;
    reader.join();

    EXPECT_EQ(bad_reads, 0) << "first bad read: \"" << bad << "\"";
    const std::string last = read_file(target);
    EXPECT_TRUE(last == first || last == second) << last;
    EXPECT_EQ(tree_of(folder()), std::vector<std::string>{"settings.data"});
}

}  // namespace
