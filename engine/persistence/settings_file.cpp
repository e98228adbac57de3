#include "engine/base/log.hpp"
#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"
#include "engine/persistence/settings_options.hpp"

#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace GE {

namespace {

// A few kilobytes hold any real settings; a huge file or /dev/zero must not be read whole.
constexpr std::size_t settings_bytes = 4096;

std::string printable(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

void Settings::load(const Save_store& saves)
{
    const auto path = saves.folder().path_for_reading("settings.data");
    const Save_file_contents file = read_save_file(path, settings_bytes);
    if (file.status == Save_file_contents::Status::unreadable)
        warn_unreadable(path, file.reason);
    if (file.status != Save_file_contents::Status::read)
        return;
    std::istringstream in(file.bytes);
    // An empty or blank file leaves the word empty, which the resolution rejects.
    std::string word;
    in >> word;
    std::unique_ptr<Resolution> loaded;
    try {
        loaded = std::make_unique<Resolution>(word);
    } catch (...) {
        // Whatever else the file holds is not to be lost by the next save.
        keep_file_aside = true;
        throw;
    }
    resolution = std::move(loaded);
    // Any number but 0 means full screen; without a readable number the flag stays as it was.
    int flag = 0;
    if (in >> flag)
        fullscreen = flag != 0;
    in.clear();
    saved_resolution = resolution->text;

    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Options_read options = read_options(rest, *this);
    foreign_lines = options.foreign_lines;
    if (options.version > settings_version) {
        keep_file_aside = true;
        warn(printable(path) + " comes from a newer version of the game (settings version " +
                 std::to_string(options.version) + "); the options this one knows are used, and the file is kept as "
                 "settings.data.bad before settings are saved",
             path);
    }
    if (!options.damaged_lines.empty()) {
        keep_file_aside = true;
        warn("ignoring \"" + options.damaged_lines.front() + "\" in " + printable(path) +
                 " (not an option this game can read); the file is kept as settings.data.bad before settings are "
                 "saved",
             path);
    }
}

bool Settings::save(Save_store& saves)
{
    const std::string contents = resolution->text + '\n' + (fullscreen ? '1' : '0') + '\n' +
                                 option_lines(*this, foreign_lines);
    const bool aside = keep_file_aside;
    const bool saved = saves.update("settings.data", settings_bytes, [&](const Save_file_contents& now) {
        Save_plan plan;
        // A file that cannot be read may hold more than this game knows: it stays.
        if (now.status == Save_file_contents::Status::unreadable)
            plan.refusal = "could not read it (" + now.reason + "), so the settings in it are kept";
        else
            plan.contents = contents;
        plan.set_aside = aside && now.status == Save_file_contents::Status::read;
        return plan;
    });
    if (saved) {
        saved_resolution = resolution->text;
        keep_file_aside = false;
    }
    return saved;
}

bool Settings::resolution_differs_from_saved() const { return resolution->text != saved_resolution; }

}  // namespace GE
