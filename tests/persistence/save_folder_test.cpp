#include "engine/app/errors.hpp"
#include "engine/persistence/save_folder.hpp"
#include "tests/persistence/fresh_profile.hpp"
#include "tests/support/portable.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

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
using persistence_test::tree_of;
using persistence_test::write_file;

const std::string title = "Tarnavel Umbrane";
const std::vector<std::string> whole_way = {"Documents", "Documents/My Games",
                                            "Documents/My Games/Tarnavel Umbrane"};

std::string write_error()
{
    try {
        GE::save_path_for_writing("save.data");
    } catch (const GE::GE_runtime_error& e) {
        return e.what();
    }
    return "no error";
}

class Save_folder : public Fresh_profile {
protected:
    void SetUp() override
    {
        Fresh_profile::SetUp();
        GE::set_save_folder(title);
    }
};

TEST_F(Save_folder, reading_builds_the_whole_path_and_makes_nothing)
{
    EXPECT_EQ(GE::save_path_for_reading("settings.data"),
              profile / "Documents" / "My Games" / "Tarnavel Umbrane" / "settings.data");
    EXPECT_TRUE(fs::is_empty(profile));
}

TEST_F(Save_folder, writing_makes_each_missing_folder_and_returns_the_reading_path)
{
    // How many of the three folders exist beforehand.
    for (std::size_t existing = 0; existing <= 3; ++existing) {
        SCOPED_TRACE(existing);
        const fs::path home = new_profile("case" + std::to_string(existing));
        for (std::size_t i = 0; i < existing; ++i)
            fs::create_directory(home / whole_way[i]);

        const fs::path path = GE::save_path_for_writing("save.data");

        EXPECT_EQ(path, game_folder(home, title) / "save.data");
        EXPECT_EQ(path, GE::save_path_for_reading("save.data"));
        EXPECT_EQ(tree_of(home), whole_way) << "the file itself is not made";
    }
}

TEST_F(Save_folder, writing_again_leaves_the_folders_untouched)
{
    const fs::path first = GE::save_path_for_writing("save.data");
    write_file(first, "42");
    // Age every folder's time stamp: making, removing or re-making anything inside one moves it.
    std::vector<fs::path> folders = {profile};
    for (const auto& folder : whole_way)
        folders.push_back(profile / folder);
    std::vector<fs::file_time_type> stamps;
    for (const auto& folder : folders) {
        test::age(folder, std::chrono::hours(1000));
        stamps.push_back(fs::last_write_time(folder));
    }
    const auto before = tree_of(profile);

    EXPECT_EQ(GE::save_path_for_writing("save.data"), first);

    for (std::size_t i = 0; i < folders.size(); ++i)
        EXPECT_EQ(fs::last_write_time(folders[i]), stamps[i]) << folders[i];
    EXPECT_EQ(tree_of(profile), before);
    EXPECT_EQ(persistence_test::read_file(first), "42");
}

TEST_F(Save_folder, a_file_in_the_way_fails_the_writing_path_but_not_the_reading_one)
{
    for (std::size_t blocked = 0; blocked < whole_way.size(); ++blocked) {
        SCOPED_TRACE(whole_way[blocked]);
        const fs::path home = new_profile("case" + std::to_string(blocked));
        write_file(home / whole_way[blocked], "not a folder");

        EXPECT_EQ(write_error(), "Can not make a directory");

        EXPECT_TRUE(fs::is_regular_file(home / whole_way[blocked]));
        // Folders made on the way before the failure stay.
        for (std::size_t i = 0; i < blocked; ++i)
            EXPECT_TRUE(fs::is_directory(home / whole_way[i])) << whole_way[i];
        EXPECT_EQ(GE::save_path_for_reading("save.data"), game_folder(home, title) / "save.data");
    }
}

TEST_F(Save_folder, a_missing_profile_folder_is_not_made)
{
    test::set_env("USERPROFILE", (profile / "gone").string());

    EXPECT_EQ(write_error(), "Can not make a directory");
    EXPECT_FALSE(fs::exists(profile / "gone"));
}

TEST_F(Save_folder, the_title_names_the_game_folder)
{
    for (const std::string name : {"Tarnavel Umbrane", "Another Game"}) {
        GE::set_save_folder(name);
        EXPECT_EQ(GE::save_path_for_reading("save.data"), game_folder(profile, name) / "save.data");
        EXPECT_EQ(GE::save_path_for_writing("save.data"), game_folder(profile, name) / "save.data");
        EXPECT_TRUE(fs::is_directory(game_folder(profile, name)));
    }
}

TEST_F(Save_folder, the_profile_falls_back_to_home_then_to_the_current_folder)
{
    persistence_test::Saved_variable saved_home("HOME");
    // Only the reading variant runs here, so none of these folders is ever made.
    const std::string mine = (profile / "userprofile").string();
    const std::string home = (profile / "home").string();
#ifdef _WIN32
    const std::string without_profile = ".";  // Windows never looks at HOME
#else
    const std::string without_profile = home;
#endif
    const struct {
        const char* userprofile;  // nullptr: unset
        const char* home;
        std::string expected;
    } cases[] = {
        {mine.c_str(), home.c_str(), mine},
        {"", home.c_str(), without_profile},
        {nullptr, home.c_str(), without_profile},
        {"", "", "."},
        {nullptr, nullptr, "."},
    };
    for (const auto& c : cases) {
        const auto set = [](const char* name, const char* value) {
            if (value != nullptr)
                test::set_env(name, value);
            else
                test::unset_env(name);
        };
        set("USERPROFILE", c.userprofile);
        set("HOME", c.home);
        EXPECT_EQ(GE::save_path_for_reading("save.data"), game_folder(c.expected, title) / "save.data")
            << "USERPROFILE " << (c.userprofile ? c.userprofile : "unset") << ", HOME "
            << (c.home ? c.home : "unset");
    }
    EXPECT_TRUE(fs::is_empty(profile));
}

TEST(Save_folder_DeathTest, is_default_game_until_a_title_is_set)
{
    // The folder name is process-wide and other tests here set it. The threadsafe style runs the
    // check in a fresh copy of this program that has run nothing but this test so far.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const fs::path path = GE::save_path_for_reading("save.data");
            const bool right = path.parent_path().filename() == "Default Game" &&
                               path.parent_path().parent_path().filename() == "My Games";
            std::fprintf(stderr, "path: %s\n", test::narrow(path).c_str());
            // Ending here skips the test environment's tear-down: remove the profile folder it
            // made for this copy of the program.
            std::error_code ignored;
            if (const char* folder = std::getenv("USERPROFILE"))
                fs::remove_all(folder, ignored);
            std::_Exit(right ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "path: .*.Documents.My Games.Default Game.save.data");
}

}  // namespace
