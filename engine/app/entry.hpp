#pragma once

#include "engine/app/app.hpp"
#include "engine/app/command_line.hpp"
#include "engine/app/services.hpp"

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

namespace GE {

// Assembles the App from the run's services, which outlive it.
using App_factory = std::unique_ptr<App> (*)(Services& services);

// Not an error: the player asked to quit (closed the window, SIGTERM, SIGINT) while a long step of
// the start was still running. run_application then ends the run quietly, as after a quit from
// the main loop.
struct Quit_requested {};

// Throws Quit_requested when a quit waits in SDL's event queue (it stays there). Never in the
// browser, where nothing can ask for a quit while the start runs.
void stop_if_quit_requested();

// Shows the player a message in a dialog where a display can show one (not with the dummy or
// offscreen video drivers, nor in a browser, which shows it on the page); starts SDL's video for
// it when a start was refused before the media libraries. Tests give their own to read what a
// player would be shown.
using Dialog = void (*)(const char* title, const std::string& message);

// The whole life of the process: start the libraries, assemble the App, run it, release it while
// the renderer exists, close the libraries. Returns 0 after a normal run, and after a quit during
// the start (Quit_requested). An error that reaches it is written to stderr as "<title>:
// <message>", shown in `dialog` (the system's message box when null, when video is up), followed
// by the same shutdown, and gives 1. The run's services are made here, with `launch` for this run.
int run_application(const char* title, App_factory make_app, const Launch_options& launch = {},
                    Dialog dialog = nullptr);

// Chooses the interface's language at start, for what is said before the game has read its
// settings (--help, a failed start): the first of the system's preferred languages that has a
// catalogue in the data folder found for `program`, else English. The game then uses the one
// its settings choose.
void use_start_language(const Program& program);

// The program as started from the command line: --help and --version print and give 0, a bad
// argument is reported on stderr and gives 2; otherwise the current folder becomes the data folder
// (see data_folder.hpp; none found is reported and gives 1), the command line's choices for this
// run go to run_application, which does the rest. Errors are shown in `dialog` as in
// run_application.
int run_program(const Program& program, int argc, const char* const* argv, App_factory make_app,
                Dialog dialog = nullptr);

// What the player reads about an error: when a data file is at fault, what it is, the folder it
// was looked for in and what restores it, then the detail; otherwise the message alone.
std::string player_message(const std::exception& error);

// The message broken into lines of at most `width` characters at spaces (a dialog box does not
// wrap, and a long line would make it wider than the screen); a word longer than that, such as a
// long path, stands on a line of its own. Line breaks already in it stay.
std::string wrapped(const std::string& message, std::size_t width);

}  // namespace GE
