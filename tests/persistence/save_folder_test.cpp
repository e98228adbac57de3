#include "engine/base/errors.hpp"
#include "engine/persistence/save_folder.hpp"
#include "tests/persistence/fresh_profile.hpp"

#include <gtest/gtest.h>

// The folder on Linux and the other POSIX systems: XDG, the old location, the password database.
#ifndef _WIN32

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using persistence_test::Fresh_profile;
using persistence_test::game_folder;
using persistence_test::read_file;
using persistence_test::tree_of;
using persistence_test::write_file;

const std::string title = "Tarnavel Umbrane";
const std::vector<std::string> whole_way = {".local", ".local/share", ".local/share/tarnavel-umbrane"};
const fs::path old_way = fs::path("Documents") / "My Games" / "Tarnavel Umbrane";

std::string write_error(const GE::Save_folder& saves)
{
    try {
        saves.path_for_writing("save.data");
    } catch (const GE::GE_runtime_error& e) {
        return e.what();
    }
    return "no error";
}

class Save_folder : public Fresh_profile {
protected:
    GE::Save_folder saves{title};
};

TEST_F(Save_folder, reading_builds_the_whole_path_and_makes_nothing)
{
    EXPECT_EQ(saves.path_for_reading("settings.data"),
              profile / ".local" / "share" / "tarnavel-umbrane" / "settings.data");
    EXPECT_EQ(saves.path(), profile / ".local" / "share" / "tarnavel-umbrane");
    EXPECT_TRUE(fs::is_empty(profile));
}

TEST_F(Save_folder, writing_makes_each_missing_folder_private_and_returns_the_reading_path)
{
    // How many of the three folders exist beforehand.
    for (std::size_t existing = 0; existing <= 3; ++existing) {
        SCOPED_TRACE(existing);
        const fs::path home = new_profile("case" + std::to_string(existing));
        for (std::size_t i = 0; i < existing; ++i)
            fs::create_directory(home / whole_way[i]);

        const fs::path path = saves.path_for_writing("save.data");

        EXPECT_EQ(path, game_folder(home, title) / "save.data");
        EXPECT_EQ(path, saves.path_for_reading("save.data"));
        EXPECT_EQ(tree_of(home), whole_way) << "the file itself is not made";
        for (std::size_t i = existing; i < whole_way.size(); ++i)
            EXPECT_EQ(fs::status(home / whole_way[i]).permissions() & fs::perms::all, fs::perms::owner_all)
                << whole_way[i];
    }
}

TEST_F(Save_folder, writing_again_leaves_the_folders_untouched)
{
    const fs::path first = saves.path_for_writing("save.data");
    write_file(first, "42");
    // Age every folder's time stamp: making, removing or re-making anything inside one moves it.
    std::vector<fs::path> folders = {profile};
    for (const auto& folder : whole_way)
        folders.push_back(profile / folder);
    std::vector<fs::file_time_type> stamps;
    for (const auto& folder : folders) {
        fs::last_write_time(folder, fs::last_write_time(folder) - std::chrono::hours(1000));
        stamps.push_back(fs::last_write_time(folder));
    }
    const auto before = tree_of(profile);

    EXPECT_EQ(saves.path_for_writing("save.data"), first);

    for (std::size_t i = 0; i < folders.size(); ++i)
        EXPECT_EQ(fs::last_write_time(folders[i]), stamps[i]) << folders[i];
    EXPECT_EQ(tree_of(profile), before);
    EXPECT_EQ(read_file(first), "42");
}

TEST_F(Save_folder, a_file_in_the_way_fails_the_writing_path_but_not_the_reading_one)
{
    for (std::size_t blocked = 0; blocked < whole_way.size(); ++blocked) {
        SCOPED_TRACE(whole_way[blocked]);
        const fs::path home = new_profile("case" + std::to_string(blocked));
        write_file(home / whole_way[blocked], "not a folder");

        EXPECT_EQ(write_error(saves), "Cannot make a directory");

        EXPECT_TRUE(fs::is_regular_file(home / whole_way[blocked]));
        // Folders made on the way before the failure stay.
        for (std::size_t i = 0; i < blocked; ++i)
            EXPECT_TRUE(fs::is_directory(home / whole_way[i])) << whole_way[i];
        EXPECT_EQ(saves.path_for_reading("save.data"), game_folder(home, title) / "save.data");
    }
}

TEST_F(Save_folder, a_missing_home_folder_is_not_made)
{
    setenv("HOME", (profile / "gone").c_str(), 1);

    EXPECT_EQ(write_error(saves), "Cannot make a directory");
    EXPECT_FALSE(fs::exists(profile / "gone"));
}

TEST_F(Save_folder, the_title_names_the_game_folder_in_lower_case_with_hyphens)
{
    for (const auto& [name, folder] : {std::pair{"Tarnavel Umbrane", "tarnavel-umbrane"},
                                       std::pair{"Another Game 2", "another-game-2"}}) {
        saves = GE::Save_folder(name);
        const fs::path expected = profile / ".local" / "share" / folder / "save.data";
        EXPECT_EQ(saves.path_for_reading("save.data"), expected);
        EXPECT_EQ(saves.path_for_writing("save.data"), expected);
        EXPECT_TRUE(fs::is_directory(expected.parent_path()));
    }
}

TEST_F(Save_folder, an_absolute_xdg_data_home_is_used_and_made_whole_a_relative_one_is_ignored)
{
    const fs::path xdg = profile / "xdg" / "data";
    const fs::path in_home = profile / ".local" / "share" / "tarnavel-umbrane" / "save.data";
    const struct {
        std::string value;
        fs::path expected;
    } cases[] = {
        {xdg.string(), xdg / "tarnavel-umbrane" / "save.data"},
        {xdg.string() + "/", xdg / "tarnavel-umbrane" / "save.data"},
        {"relative/data", in_home},
        {"", in_home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME=" + c.value);
        setenv("XDG_DATA_HOME", c.value.c_str(), 1);
        EXPECT_EQ(saves.path_for_reading("save.data"), c.expected);
        EXPECT_EQ(saves.path_for_writing("save.data"), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected.parent_path()));
    }
    EXPECT_FALSE(fs::exists("relative")) << "a relative XDG_DATA_HOME made folders in the current folder";
}

TEST_F(Save_folder, a_file_only_in_the_old_folder_is_read_from_there_and_written_to_the_new_one)
{
    const fs::path new_file = game_folder(profile, title) / "settings.data";
    const fs::path old_file = profile / old_way / "settings.data";
    const struct {
        bool in_new;
        bool in_old;
        fs::path read_from;
    } cases[] = {
        {false, false, new_file},
        {false, true, old_file},
        {true, true, new_file},
        {true, false, new_file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("new ") + (c.in_new ? "has" : "lacks") + " it, old " + (c.in_old ? "has" : "lacks") + " it");
        std::error_code ignored;
        fs::remove_all(profile / ".local", ignored);
        fs::remove_all(profile / "Documents", ignored);
        if (c.in_new)
            write_file(new_file, "new");
        if (c.in_old)
            write_file(old_file, "old");

        EXPECT_EQ(saves.path_for_reading("settings.data"), c.read_from);
        EXPECT_EQ(saves.path_for_writing("settings.data"), new_file);
        if (c.in_old) {
            EXPECT_EQ(read_file(old_file), "old") << "the old file stays";
        }
    }
    // An old folder with another file does not redirect this one.
    fs::remove_all(profile / ".local");
    EXPECT_EQ(saves.path_for_reading("save.data"), game_folder(profile, title) / "save.data");
}

TEST_F(Save_folder, without_home_the_password_database_gives_the_home_folder)
{
    const passwd* entry = getpwuid(getuid());
    if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir == '\0')
        GTEST_SKIP() << "this user has no home folder in the password database";
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "HOME empty" : "HOME unset");
        if (empty)
            setenv("HOME", "", 1);
        else
            unsetenv("HOME");
        const fs::path home = entry->pw_dir;
        EXPECT_EQ(saves.path_for_reading("save.data"), home / ".local" / "share" / "tarnavel-umbrane" / "save.data");
        EXPECT_EQ(saves.old_path(), home / old_way);
    }
}

TEST(Save_folder_DeathTest, with_no_home_at_all_saving_is_refused_and_nothing_lands_in_the_current_folder)
{
    // A user without an entry in the password database: only root can become one.
    const uid_t nobody_known = 54321;
    if (geteuid() != 0 || getpwuid(nobody_known) != nullptr)
        GTEST_SKIP() << "needs root and a free user id";
    const fs::path work = fs::temp_directory_path() / ("tu-no-home-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::permissions(work, fs::perms::all);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::error_code ignored;
            if (const char* folder = std::getenv("HOME"))
                fs::remove_all(folder, ignored);  // the test environment's, made for this copy
            unsetenv("HOME");
            unsetenv("XDG_DATA_HOME");
            fs::current_path(work);
            if (setuid(nobody_known) != 0)
                std::_Exit(3);
            const GE::Save_folder saves(title);
            const bool nothing_to_read = saves.path_for_reading("save.data").empty();
            std::string error = "no error";
            try {
                saves.path_for_writing("save.data");
            } catch (const GE::GE_runtime_error& e) {
                error = e.what();
            }
            std::fprintf(stderr, "read %d, write: %s\n", nothing_to_read ? 1 : 0, error.c_str());
            std::_Exit(fs::is_empty(".") ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "read 1, write: No home folder to save save.data in");
    fs::remove_all(work);
}

TEST(Save_folder_DeathTest, is_default_game_without_a_title)
{
    // A copy of this program of its own, so that its environment is the test environment's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const fs::path path = GE::Save_folder().path_for_reading("save.data");
            std::fprintf(stderr, "path: %s\n", path.c_str());
            // Ending here skips the test environment's tear-down: remove the profile folder it
            // made for this copy of the program.
            std::error_code ignored;
            if (const char* folder = std::getenv("HOME"))
                fs::remove_all(folder, ignored);
            std::_Exit(path.parent_path().filename() == "default-game" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "path: .*/.local/share/default-game/save.data");
}

}  // namespace

#else  // The folder on Windows: Documents\My Games\<title> under USERPROFILE.

#include "tests/support/portable.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using persistence_test::Fresh_profile;
using persistence_test::tree_of;

const std::string title = "Tarnavel Umbrane";
const std::vector<std::string> whole_way = {"Documents", "Documents/My Games", "Documents/My Games/Tarnavel Umbrane"};

class Save_folder : public Fresh_profile {
protected:
    GE::Save_folder saves{title};
};

TEST_F(Save_folder, reading_builds_the_path_under_the_profile_and_makes_nothing)
{
    const fs::path expected = profile / "Documents" / "My Games" / title / "settings.data";
    EXPECT_EQ(saves.path_for_reading("settings.data"), expected);
    // One backslash between the names, as the profile's own paths are written.
    EXPECT_EQ(saves.path_for_reading("settings.data").native(),
              profile.native() + L"\\Documents\\My Games\\Tarnavel Umbrane\\settings.data");
    EXPECT_TRUE(fs::is_empty(profile));
}

TEST_F(Save_folder, writing_makes_each_missing_folder_but_never_the_profile)
{
    for (std::size_t existing = 0; existing <= whole_way.size(); ++existing) {
        SCOPED_TRACE(existing);
        const fs::path home = new_profile("case" + std::to_string(existing));
        for (std::size_t i = 0; i < existing; ++i)
            fs::create_directory(home / whole_way[i]);
        EXPECT_EQ(saves.path_for_writing("save.data"), home / "Documents" / "My Games" / title / "save.data");
        EXPECT_EQ(tree_of(home), whole_way);
    }
    test::set_env("USERPROFILE", (profile / "gone").string());
    EXPECT_THROW(saves.path_for_writing("save.data"), GE::GE_runtime_error);
    EXPECT_FALSE(fs::exists(profile / "gone"));
}

}  // namespace

#endif  // _WIN32
