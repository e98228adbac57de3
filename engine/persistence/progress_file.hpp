#pragma once

#include <cstdint>

namespace GE {

// The best score kept in "save.data"; 0 when the file is missing, does not start with a 32-bit
// decimal number (leading whitespace and a sign are allowed, trailing text is ignored) or holds a
// negative one.
std::int32_t load_best_score();

// Writes the higher of value and the file's current score in decimal, nothing else, through a
// temporary file, so a second copy of the game never lowers it. Never throws: a failure is
// reported as write_save_file reports it, and the result is false.
bool save_best_score(std::int32_t value);

}  // namespace GE
