#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace GE {

// What a program tells the entry about itself: names for the command line, and where its data is.
struct Program {
    std::string command;  // the executable's name, as the user types it
    std::string title;    // the window title, which also names the save folder
    std::string version;
    std::string summary;  // one line for --help
    std::string playing;  // how to play, for --help: the controls
    // A file that only the data folder holds; the folder found first that holds it is used.
    std::string data_marker;
    // An environment variable naming the data folder; when set, no other place is looked at.
    std::string data_variable;
    // Where an installed copy keeps its data: relative to the executable's folder first (so a
    // moved install still works), then as the absolute installed path.
    std::vector<std::string> installed_data_folders;
};

// What the command line asks for. Options: --help (-h), --version, --fullscreen, --windowed;
// the last of --fullscreen/--windowed wins, --help goes before --version. Any other argument,
// wherever it stands, is an error naming it.
struct Command_line {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    std::optional<bool> fullscreen;  // empty: as saved
    std::string error;
};

Command_line parse_command_line(int argc, const char* const* argv);

// The --help text: usage, options, how to play, where the saves live (the save folder named after
// the program's title) and the folders looked at for the data (`data_folders`, in order).
std::string help_text(const Program& program, const std::vector<std::filesystem::path>& data_folders);

// Choices from the command line that hold for this run only and are never saved.
struct Launch_options {
    std::optional<bool> fullscreen;
};

}  // namespace GE
