#pragma once

#include <filesystem>
#include <string>

// What the tests need from the operating system, the same on Linux and on Windows (where the C
// runtime has no setenv, unsetenv or mkdtemp, and paths are wide strings).
namespace test {

// Sets the variable in the process environment, the one both getenv and the Windows API read.
// With overwrite false an existing value is kept.
void set_env(const std::string& name, const std::string& value, bool overwrite = true);
void unset_env(const std::string& name);

// Makes a new empty folder under the temporary folder, its name starting with prefix.
std::filesystem::path make_temp_folder(const std::string& prefix);

// The path as a narrow string for C interfaces that take char (SDL, printf); UTF-8 on Windows.
std::string narrow(const std::filesystem::path& path);

}  // namespace test
