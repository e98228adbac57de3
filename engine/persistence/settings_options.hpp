#pragma once

#include "engine/persistence/settings.hpp"

#include <string>
#include <vector>

namespace GE {

// The version of "settings.data" this game writes. The first version had only the size and the
// flag; from the second on a line "version N" follows them, then one "key value" line per option.
inline constexpr int settings_version = 2;

// What the lines after the flag held.
struct Options_read {
    // 1 when there is no version line.
    int version = 1;
    // Lines whose key this version does not know, as read.
    std::vector<std::string> foreign_lines;
    // Lines this version cannot take: a known key with a value it does not accept, a line that is
    // no "key value", a version line without a number.
    std::vector<std::string> damaged_lines;
};

// Reads the lines after the flag into the options of `record`; an option whose line is missing
// or damaged keeps its value. Accepts LF and CR LF.
Options_read read_options(const std::string& text, Settings& record);

// The lines written after the flag, each ending in a line break: the version line, every option,
// then the foreign lines unchanged.
std::string option_lines(const Settings& record, const std::vector<std::string>& foreign_lines);

}  // namespace GE
