#pragma once

#include "engine/app/command_line.hpp"

namespace Game {

// The game as the command line and the entry see it: names, version, help, data folders.
const GE::Program& program();

}  // namespace Game
