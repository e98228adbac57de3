#include "tests/fuzz/fuzz_support.hpp"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace fuzz {

namespace {

std::vector<std::filesystem::path>& scratch_folders()
{
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void remove_scratch_folders()
{
    std::error_code ignored;
    for (const auto& folder : scratch_folders())
        std::filesystem::remove_all(folder, ignored);
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The flags whose value is a path; everything else that starts with '-' is left alone.
constexpr std::string_view path_flags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};

}  // namespace

std::filesystem::path make_scratch_folder(const std::string& purpose)
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("tu-fuzz-" + purpose + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
        fail("cannot make a scratch folder " + pattern);
    if (scratch_folders().empty())
        std::atexit(remove_scratch_folders);
    scratch_folders().emplace_back(pattern);
    return pattern;
}

void write_bytes(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        fail("cannot write " + path.string());
}

void make_paths_absolute(int* argc, char*** argv)
{
    // libFuzzer parses the command line after LLVMFuzzerInitialize returns, and lets it replace
    // the arguments; the strings must live as long as the process.
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    bool has_artifact_place = false;
    arguments.assign(*argv, *argv + *argc);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string& argument = arguments[i];
        if (!starts_with(argument, "-")) {
            argument = std::filesystem::absolute(argument).string();
            continue;
        }
        for (const std::string_view flag : path_flags) {
            if (!starts_with(argument, flag) || argument.size() == flag.size())
                continue;
            const std::string value = argument.substr(flag.size());
            argument = std::string(flag) + std::filesystem::absolute(value).string();
            has_artifact_place = has_artifact_place || flag != "-dict=";
        }
    }
    if (!has_artifact_place)
        arguments.push_back("-artifact_prefix=" + (std::filesystem::current_path() / "").string());
    pointers.clear();
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();
}

void fail(const std::string& message)
{
    std::fprintf(stderr, "fuzz harness: %s\n", message.c_str());
    std::abort();
}

}  // namespace fuzz
