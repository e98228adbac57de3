#include "engine/persistence/regular_file.hpp"
#include "engine/persistence/save_store.hpp"
#include "engine/persistence/settings.hpp"

#include <memory>
#include <sstream>
#include <string>

namespace GE {

void Settings::load(const Save_store& saves)
{
    // A few hundred bytes hold any real settings; a huge file or /dev/zero must not be read whole.
    const auto path = saves.folder().path_for_reading("settings.data");
    const Save_file_contents file = read_save_file(path, 256);
    if (file.status == Save_file_contents::Status::unreadable)
        warn_unreadable(path, file.reason);
    if (file.status != Save_file_contents::Status::read)
        return;
    std::istringstream in(file.bytes);
    // An empty or blank file leaves the word empty, which the resolution rejects.
    std::string word;
    in >> word;
    auto loaded = std::make_unique<Resolution>(word);
    resolution = std::move(loaded);
    // Any number but 0 means full screen; without a readable number the flag stays as it was.
    int flag = 0;
    if (in >> flag)
        fullscreen = flag != 0;
    // Keys this version does not know are skipped: a newer file still gives its display lines.
    std::string key;
    int value = 0;
    while (in >> key >> value)
        if (key == "speak")
            speak = value != 0;
    saved_resolution = resolution->text;
}

bool Settings::save(Save_store& saves)
{
    std::string text = resolution->text + '\n' + (fullscreen ? '1' : '0');
    if (speak)
        text += "\nspeak 1";
    const bool saved = saves.write("settings.data", text);
    if (saved)
        saved_resolution = resolution->text;
    return saved;
}

bool Settings::resolution_differs_from_saved() const { return resolution->text != saved_resolution; }

}  // namespace GE
