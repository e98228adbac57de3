#pragma once

#include <chrono>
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

// The text with every "\n" as the game's text files write a line break: "\r\n" on Windows.
std::string with_native_newlines(const std::string& text);

// Moves the last write time of a file or folder back by the given time. (The standard library
// cannot set a folder's time on Windows: it opens folders without backup semantics.)
void age(const std::filesystem::path& path, std::chrono::hours by);

}  // namespace test
