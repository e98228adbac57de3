#include "engine/app/command_line.hpp"

#include "engine/persistence/save_folder.hpp"

#include <string_view>

namespace GE {

Command_line parse_command_line(int argc, const char* const* argv)
{
    Command_line line;
    // Every argument is looked at: one the game does not know is refused wherever it stands.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            line.action = Command_line::Action::help;
            continue;
        }
        if (argument == "--version") {
            if (line.action != Command_line::Action::help)
                line.action = Command_line::Action::version;
            continue;
        }
        if (argument == "--fullscreen" || argument == "--windowed") {
            line.fullscreen = argument == "--fullscreen";
            continue;
        }
        line.action = Command_line::Action::error;
        line.error = (argument.size() > 1 && argument[0] == '-' ? "unknown option '" : "unexpected argument '") +
                     std::string(argument) + "'";
        return line;
    }
    return line;
}

std::string help_text(const Program& program, const std::vector<std::filesystem::path>& data_folders)
{
    const std::filesystem::path saves = Save_folder(program.title).path();
    std::string text = "Usage: " + program.command + " [--fullscreen | --windowed]\n" + program.summary + "\n\n" +
                       "Options:\n"
                       "  --fullscreen  start in full screen, for this run only (the saved setting stays)\n"
                       "  --windowed    start in a window, for this run only (the saved setting stays)\n"
                       "  -h, --help    show this help and exit\n"
                       "  --version     show the version and exit\n\n" +
                       program.playing + "\n\n" + "Files:\n" + "  Saves: " +
                       (saves.empty() ? std::string("none (there is no home folder)") : saves.string() + "/") +
                       "\n"
                       "    settings.data (window size, full screen) and save.data (best score);\n"
                       "    delete a file to reset it, or the folder to reset both.\n"
                       "  Data: the first of these folders that holds " + program.data_marker + ":\n";
    for (const auto& folder : data_folders)
        text += "    " + (folder == "." ? std::string("the current folder") : folder.string()) + "\n";
    text += "    (set " + program.data_variable + " to use another folder)\n";
    return text;
}

}  // namespace GE
