#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GE {

class Save_store;

// The colours the game draws with: its own, or one whose success and failure colours stay apart
// for players who tell red from green poorly.
enum class Palette { standard, colour_safe };
// Whether the game animates, or shows every end state at once.
enum class Motion { full, reduced };

// A window size with the text it was read from ("800x600").
struct Resolution {
    // Width before the first lower-case 'x', height after it (the whole text for both without one).
    // Throws std::invalid_argument "invalid stoi argument" or std::out_of_range
    // "stoi argument out of range"; the width is converted first.
    explicit Resolution(const std::string& text);

    std::string text;
    std::int32_t width;
    std::int32_t height;
};

// The display settings; the run's own record lives in GE::Services.
struct Settings {
    Settings();

    // Reads "settings.data" from the save folder; a missing file leaves the record unchanged, a
    // malformed resolution word throws as Resolution does and also leaves it unchanged.
    void load(const Save_store& saves);
    // Writes "settings.data" to the save folder through a temporary file. Never throws: a failure
    // is reported as Save_store::write reports it, and the result is false.
    bool save(Save_store& saves);
    // Whether the window size differs from the one this run last read from or wrote to
    // "settings.data" (from the default size when it did neither).
    bool resolution_differs_from_saved() const;

    std::unique_ptr<Resolution> resolution;
    bool fullscreen = false;

    // The options, kept from the file's version 2 on. A file without them (the first version's)
    // leaves these defaults. Each has its key in settings_options.cpp.
    bool sound = true;
    // Percent, a multiple of 10 from 0 to 100.
    int effects_volume = 100;
    Palette palette = Palette::standard;
    Motion motion = Motion::full;
    // The rules' name of it: "relaxed", "normal" or "hard".
    std::string difficulty = "normal";
    // Whether the game speaks what the screen shows (where the build can speak).
    bool speak = false;
    // Percent of the text's own size, on top of the window's scale: one of text_sizes.
    int text_size = 100;
    // The code of the language chosen ("en", "de", "fr", "es"); empty while the game follows the
    // system's, and then not written to the file.
    std::string language;

    // Back to the default size and a window, as if nothing had been read; the options stay.
    void reset_display();

private:
    std::string saved_resolution = "800x600";
    // Lines of the file this version does not know (a newer version's keys): written back as read.
    std::vector<std::string> foreign_lines;
    // The file read held more than this version writes back (a newer version, a damaged line):
    // the next save keeps it as "settings.data.bad" first.
    bool keep_file_aside = false;
};

// The text sizes a player can choose, in percent, smallest first.
inline constexpr int text_sizes[] = {100, 125, 150, 200};

// The C library's strtol rules with std::stoi's errors and the messages the settings file reports.
std::int32_t parse_int(const std::string& text);

}  // namespace GE
