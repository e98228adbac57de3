#include "engine/app/data_folder.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

class Data_folder : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv(variable);
        root = fs::temp_directory_path() / ("tu-data-folder-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        program.data_marker = "main_menu.xml";
        program.data_variable = variable;
        program.installed_data_folders = {"../share/games/tarnavel-umbrane", "/usr/share/games/tarnavel-umbrane"};
    }
    void TearDown() override
    {
        unsetenv(variable);
        fs::remove_all(root);
    }
    // A folder under the test's root, holding the marker when `with_marker`.
    fs::path folder(const std::string& name, bool with_marker)
    {
        const fs::path path = root / name;
        fs::create_directories(path);
        if (with_marker)
            std::ofstream(path / "main_menu.xml") << "<ui/>";
        return path;
    }

    static constexpr const char* variable = "TU_TEST_DATA_FOLDER";
    fs::path root;
    GE::Program program;
};

TEST_F(Data_folder, the_executables_folder_then_the_installed_ones_then_the_current_folder)
{
    EXPECT_EQ(GE::data_folder_candidates(program, "/opt/tu/games"),
              (Paths{"/opt/tu/games", "/opt/tu/share/games/tarnavel-umbrane", "/usr/share/games/tarnavel-umbrane", "."}));
    // Installed in /usr/games, the relative place is the installed one: listed once.
    EXPECT_EQ(GE::data_folder_candidates(program, "/usr/games"),
              (Paths{"/usr/games", "/usr/share/games/tarnavel-umbrane", "."}));
    // When the system cannot name the executable's folder, only the absolute places are left.
    EXPECT_EQ(GE::data_folder_candidates(program, ""), (Paths{"/usr/share/games/tarnavel-umbrane", "."}));
}

TEST_F(Data_folder, the_environment_variable_overrides_every_other_place)
{
    setenv(variable, "/somewhere/else", 1);
    EXPECT_EQ(GE::data_folder_candidates(program, "/opt/tu/games"), (Paths{"/somewhere/else"}));
    setenv(variable, "", 1);
    EXPECT_EQ(GE::data_folder_candidates(program, "/opt/tu/games").size(), 4u) << "an empty value counts as unset";
}

TEST_F(Data_folder, the_first_folder_that_holds_the_marker_wins)
{
    const fs::path empty = folder("empty", false);
    const fs::path first = folder("first", true);
    const fs::path second = folder("second", true);
    // A folder named like the marker is not the marker.
    const fs::path decoy = folder("decoy", false);
    fs::create_directory(decoy / "main_menu.xml");
    const struct {
        Paths candidates;
        std::optional<fs::path> found;
    } cases[] = {
        {{empty, first, second}, first},
        {{second, first}, second},
        {{root / "missing", empty, decoy, second}, second},
        {{empty, decoy}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GE::find_data_folder(c.candidates, "main_menu.xml"), c.found);
}

TEST_F(Data_folder, the_executables_folder_is_the_folder_of_this_test_program)
{
    EXPECT_EQ(GE::executable_folder(), fs::canonical("/proc/self/exe").parent_path());
}

}  // namespace
