#pragma once

#include <cstdint>
#include <string>

namespace GE {

class Save_store;

// The best score kept in "save.data"; 0 when the file is missing, cannot be read (a warning on
// stderr names it and the reason) or holds no score: a file that does not start with a
// non-negative 32-bit decimal number (leading whitespace and a "+" are allowed, trailing text is
// ignored) is reported on stderr unless it is blank.
std::int32_t load_best_score(const Save_store& saves);
// A best kept under a name beside the first one (the best of another way to play): after the first
// number, a line "version 2", then one line "<name> <score>" per name. 0 when the file has none.
// A game of the first version reads such a file's first number and nothing else.
std::int32_t load_best_score(const Save_store& saves, const std::string& name);

// Writes the higher of value and the file's current score in decimal, nothing else, through a
// temporary file, under the save folder's lock, so a second copy of the game never lowers it. A
// file that holds no score is first kept as "save.data.bad"; a file that cannot be read is never
// written over (the save fails). Never throws: a failure is reported as Save_store::write reports
// it, and the result is false.
bool save_best_score(Save_store& saves, std::int32_t value);
// As save_best_score for the best kept under the name; the first number and the other names
// stay as the file has them. A file of a newer version is first kept as "save.data.bad".
bool save_best_score(Save_store& saves, std::int32_t value, const std::string& name);

}  // namespace GE
