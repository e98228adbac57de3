#include "tests/persistence/fresh_profile.hpp"

#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/save_lock.hpp"
#include "tests/support/portable.hpp"
#include "tests/support/profile.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

namespace persistence_test {

Saved_variable::Saved_variable(std::string name_) : name(std::move(name_))
{
    if (const char* current = std::getenv(name.c_str()))
        value = current;
}

Saved_variable::~Saved_variable()
{
    if (value)
        test::set_env(name, *value);
    else
        test::unset_env(name);
}

void Fresh_profile::SetUp()
{
    profile = test::make_temp_folder("tu-persistence-");
    for (const char* name : {"USERPROFILE", "HOME", "XDG_DATA_HOME"})
        saved_variables.emplace_back(std::make_unique<Saved_variable>(name));
    test::use_profile(profile);
}

void Fresh_profile::TearDown()
{
    saved_variables.clear();
    std::error_code ignored;
    if (!profile.empty())
        std::filesystem::remove_all(profile, ignored);
}

std::filesystem::path Fresh_profile::new_profile(const std::string& name)
{
    const auto folder = profile / name;
    std::filesystem::create_directory(folder);
    test::use_profile(folder);
    return folder;
}

std::filesystem::path Save_files::folder() const
{
    return game_folder(std::getenv("HOME"), "Persistence Test");
}

std::filesystem::path game_folder(const std::filesystem::path& profile, const std::string& title)
{
    return test::game_folder(profile, title);
}

void write_file(const std::filesystem::path& path, const std::string& contents)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    ASSERT_TRUE(out.good()) << "could not prepare " << path;
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> tree_of(const std::filesystem::path& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        paths.push_back(entry.path().lexically_relative(folder).generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace persistence_test

namespace persistence_test {

std::vector<std::string> with_lock(std::vector<std::string> paths)
{
    paths.push_back(GE::save_lock_file);
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace persistence_test
