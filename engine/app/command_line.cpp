#include "engine/app/command_line.hpp"

#include "engine/base/catalogue.hpp"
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
        line.error = argument.size() > 1 && argument[0] == '-' ? trf_utf8("unknown option '%s'", {argument})
                                                               : trf_utf8("unexpected argument '%s'", {argument});
        return line;
    }
    return line;
}

std::string help_text(const Program& program, const std::vector<std::filesystem::path>& data_folders)
{
    const std::filesystem::path saves = Save_folder(program.title).path();
    std::string text = trf_utf8("Usage: %s [--fullscreen | --windowed]", {program.command}) + "\n" +
                       tr_utf8(program.summary.c_str()) + "\n\n" +
                       tr_utf8("Options:\n"
                               "  --fullscreen  start in full screen, for this run only (the saved setting stays)\n"
                               "  --windowed    start in a window, for this run only (the saved setting stays)\n"
                               "  -h, --help    show this help and exit\n"
                               "  --version     show the version and exit") +
                       "\n\n" + tr_utf8(program.playing.c_str()) + "\n\n" +
                       trf_utf8("Files:\n  Saves: %s",
                                {saves.empty() ? tr_utf8("none (there is no home folder)") : saves.string() + "/"}) +
                       "\n" +
                       tr_utf8("    settings.data (window size, full screen) and save.data (best score);\n"
                               "    delete a file to reset it, or the folder to reset both.") +
                       "\n" + trf_utf8("  Data: the first of these folders that holds %s:", {program.data_marker}) +
                       "\n";
    for (const auto& folder : data_folders)
        text += "    " + (folder == "." ? tr_utf8("the current folder") : folder.string()) + "\n";
    text += trf_utf8("    (set %s to use another folder)", {program.data_variable}) + "\n";
    return text;
}

}  // namespace GE
