#pragma once

#include "engine/persistence/save_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace persistence_test {

// Puts an environment variable back as it was when this goes out of scope.
class Saved_variable {
public:
    explicit Saved_variable(std::string name);
    ~Saved_variable();
    Saved_variable(const Saved_variable&) = delete;
    Saved_variable& operator=(const Saved_variable&) = delete;

private:
    std::string name;
    std::optional<std::string> value;
};

// Each test gets a new empty profile folder (USERPROFILE and HOME, XDG_DATA_HOME unset), removed
// afterwards, so no test sees another's saves and none can reach a real profile.
class Fresh_profile : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes an empty folder `name` inside the test's profile and points the profile at it, for
    // tables whose cases each need a profile of their own.
    std::filesystem::path new_profile(const std::string& name);

    std::filesystem::path profile;

private:
    std::vector<std::unique_ptr<Saved_variable>> saved_variables;
};

// A fresh profile whose saves go to the game folder "Persistence Test", through a store of the
// test's own.
class Save_files : public Fresh_profile {
protected:
    // The game folder of the profile in use now.
    std::filesystem::path folder() const;

    GE::Save_store saves{"Persistence Test"};
};

// The game folder of `title` in `profile` (see test::game_folder).
std::filesystem::path game_folder(const std::filesystem::path& profile, const std::string& title);

// Byte for byte, so that line breaks are seen as they are on disk; write_file makes the folders.
void write_file(const std::filesystem::path& path, const std::string& contents);
std::string read_file(const std::filesystem::path& path);

// Every path below folder, relative to it with '/' between names, sorted.
std::vector<std::string> tree_of(const std::filesystem::path& folder);
// The paths with the save folder's lock file added, sorted as tree_of sorts: what a folder holds
// after a save.
std::vector<std::string> with_lock(std::vector<std::string> paths);

}  // namespace persistence_test
