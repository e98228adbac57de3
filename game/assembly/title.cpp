#include "game/assembly/title.hpp"

namespace Game {

const char* const title = "Tarnavel Umbrane";

}  // namespace Game
