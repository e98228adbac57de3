#include "engine/app/command_line.hpp"
#include "engine/persistence/save_folder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Action = GE::Command_line::Action;

GE::Command_line parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "tarnavel-umbrane");
    return GE::parse_command_line(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Command_line, each_option_and_each_bad_argument)
{
    const struct {
        std::vector<const char*> arguments;
        Action action;
        std::optional<bool> fullscreen;
        std::string error;
    } cases[] = {
        {{}, Action::run, std::nullopt, ""},
        {{"--fullscreen"}, Action::run, true, ""},
        {{"--windowed"}, Action::run, false, ""},
        {{"--fullscreen", "--windowed"}, Action::run, false, ""},
        {{"--windowed", "--fullscreen"}, Action::run, true, ""},
        {{"--help"}, Action::help, std::nullopt, ""},
        {{"-h"}, Action::help, std::nullopt, ""},
        {{"--fullscreen", "--help"}, Action::help, true, ""},
        {{"--version"}, Action::version, std::nullopt, ""},
        {{"--version", "--bogus"}, Action::error, std::nullopt, "unknown option '--bogus'"},
        {{"--version", "extra"}, Action::error, std::nullopt, "unexpected argument 'extra'"},
        {{"--help", "extra"}, Action::error, std::nullopt, "unexpected argument 'extra'"},
        {{"--version", "-h"}, Action::help, std::nullopt, ""},
        {{"--bogus"}, Action::error, std::nullopt, "unknown option '--bogus'"},
        {{"--fullscreen", "-x"}, Action::error, true, "unknown option '-x'"},
        {{"--Help"}, Action::error, std::nullopt, "unknown option '--Help'"},
        {{"level5"}, Action::error, std::nullopt, "unexpected argument 'level5'"},
        {{"-"}, Action::error, std::nullopt, "unexpected argument '-'"},
        {{""}, Action::error, std::nullopt, "unexpected argument ''"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const char* a : c.arguments)
            shown += std::string(" ") + a;
        SCOPED_TRACE("arguments:" + shown);
        const GE::Command_line line = parse(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.fullscreen, c.fullscreen);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(Command_line, help_names_the_options_the_save_folder_and_the_data_folders_in_order)
{
    GE::Program program;
    program.command = "tarnavel-umbrane";
    program.title = "Tarnavel Umbrane";
    program.summary = "One line.";
    program.playing = "Playing: with the mouse.";
    program.data_marker = "main_menu.xml";
    program.data_variable = "TARNAVEL_UMBRANE_DATA";

    const std::string help = GE::help_text(program, {"/opt/game", "/usr/share/games/tarnavel-umbrane", "."});

    EXPECT_EQ(help.rfind("Usage: tarnavel-umbrane [--fullscreen | --windowed]\nOne line.\n", 0), 0u) << help;
    for (const char* option : {"--fullscreen", "--windowed", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("Playing: with the mouse."), std::string::npos);
    EXPECT_NE(help.find("Saves: " + GE::Save_folder(program.title).path().string() + "/\n"), std::string::npos) << help;
    const auto first = help.find("    /opt/game\n");
    const auto second = help.find("    /usr/share/games/tarnavel-umbrane\n");
    const auto last = help.find("    the current folder\n");
    EXPECT_LT(first, second);
    EXPECT_LT(second, last);
    EXPECT_NE(last, std::string::npos) << help;
    EXPECT_NE(help.find("TARNAVEL_UMBRANE_DATA"), std::string::npos);
}

}  // namespace
