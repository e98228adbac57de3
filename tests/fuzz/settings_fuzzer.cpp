// Feeds arbitrary bytes as both save files, "settings.data" and "save.data", of a scratch profile
// and reads them as the game does at start-up. A malformed resolution word may stop
// GE::Settings::load with the conversion's error and must then leave the record as it was; the
// best score reader never fails. Anything else is a finding.

#include "engine/persistence/progress_file.hpp"
#include "engine/persistence/save_folder.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "tests/fuzz/fuzz_support.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

struct Paths {
    std::filesystem::path settings;
    std::filesystem::path save;
};

Paths* paths = nullptr;

// The readers look at no more than the start of each file (a huge file or /dev/zero must not be
// read whole): the settings at 256 bytes, the best score at 64.
constexpr std::size_t settings_bytes = 256;
constexpr std::size_t score_bytes = 64;

bool is_default(const GE::Settings& s)
{
    return s.resolution && s.resolution->text == "800x600" && s.resolution->width == 800 &&
           s.resolution->height == 600 && !s.fullscreen;
}

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The first whitespace-separated word of the file, as a formatted read takes it.
std::string first_word(const std::string& text)
{
    std::size_t begin = 0;
    while (begin < text.size() && is_space(text[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < text.size() && !is_space(text[end]))
        ++end;
    return text.substr(begin, end - begin);
}

void check_settings(const std::string& text)
{
    GE::Settings s;
    const GE::Save_store saves;
    try {
        s.load(saves);
    } catch (const std::invalid_argument&) {
        if (!is_default(s))
            fuzz::fail("a rejected resolution changed the settings");
        return;
    } catch (const std::out_of_range&) {
        if (!is_default(s))
            fuzz::fail("a rejected resolution changed the settings");
        return;
    }
    if (!s.resolution)
        fuzz::fail("load left no resolution");
    if (s.resolution->text != first_word(text.substr(0, settings_bytes)))
        fuzz::fail("the resolution text is not the file's first word: \"" + s.resolution->text + "\"");
}

// What the header promises: the leading 32-bit decimal number (whitespace and a sign before it
// allowed, anything after it ignored), else 0, also for a number beyond 32 bits.
std::int32_t expected_best_score(const std::string& text)
{
    std::size_t first = 0;
    while (first < text.size() && is_space(text[first]))
        ++first;
    const bool negative = first < text.size() && text[first] == '-';
    if (first < text.size() && (text[first] == '-' || text[first] == '+'))
        ++first;
    std::size_t last = first;
    while (last < text.size() && std::isdigit(static_cast<unsigned char>(text[last])))
        ++last;
    if (last == first)
        return 0;
    const std::string number = (negative ? "-" : "") + text.substr(first, last - first);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A negative best score reads as 0.
    return error == std::errc{} && end == number.data() + number.size() ? std::max(value, 0) : 0;
}

void check_best_score(const std::string& text)
{
    const GE::Save_store saves;
    const std::int32_t score = GE::load_best_score(saves);
    const std::int32_t expected = expected_best_score(text.substr(0, score_bytes));
    if (score != expected)
        fuzz::fail("best score " + std::to_string(score) + ", expected " + std::to_string(expected));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A profile of the run's own: the fuzzer never reads or writes a real player's saves.
    const std::filesystem::path profile = fuzz::make_scratch_folder("profile");
    setenv("USERPROFILE", profile.c_str(), 1);
    setenv("HOME", profile.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    const GE::Save_folder folder;
    paths = new Paths{folder.path_for_writing("settings.data"), folder.path_for_writing("save.data")};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_bytes(paths->settings, data, size);
    fuzz::write_bytes(paths->save, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    check_settings(text);
    check_best_score(text);
    return 0;
}
