#pragma once

#include <cstdint>

namespace GE {

// The best score kept in "save.data"; 0 when the file is missing or does not start with a
// 32-bit decimal number (leading whitespace and a sign are allowed, trailing text is ignored).
std::int32_t load_best_score();

// Writes the score in decimal, nothing else, through a temporary file; throws only
// GE_runtime_error "Can not make a directory". A file that cannot be written is reported on stderr.
void save_best_score(std::int32_t value);

}  // namespace GE
