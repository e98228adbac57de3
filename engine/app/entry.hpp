#pragma once

#include "engine/app/app.hpp"

#include <memory>

namespace GE {

using App_factory = std::unique_ptr<App> (*)();

// The whole life of the process: start the libraries, assemble the App, run it, release it while
// the renderer exists, close the libraries. Returns 0 after a normal run. An error that reaches it
// is written to stderr as "<title>: <message>", shown in a message box when video is up, followed by
// the same shutdown, and gives 1.
int run_application(const char* title, App_factory make_app);

}  // namespace GE
