#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace GE {

class Save_store;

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

    // Accessibility, after the display lines as "key value" lines; a key at its default is not
    // written, so a file without them reads as it always did.
    // Whether the game speaks what the screen shows (where the build can speak).
    bool speak = false;

private:
    std::string saved_resolution = "800x600";
};

// The C library's strtol rules with std::stoi's errors and the messages the settings file reports.
std::int32_t parse_int(const std::string& text);

}  // namespace GE
