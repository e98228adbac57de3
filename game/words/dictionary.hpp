#pragma once

#include "game/rules/alphabet.hpp"
#include "game/rules/word_lists.hpp"

#include <functional>
#include <string>

namespace Game {

// Adds every line of the UTF-8 file that has only letters of the alphabet (either case) and at
// most max_length of them (never more than the dictionary has entries), in lower case, to the
// entry of its number of letters; an empty line goes to entry 0. A CR before the LF is not part of
// the line. Lines with anything else (an invalid UTF-8 sequence, a letter of another alphabet, a
// control byte) and lines longer than a few hundred bytes are skipped, with one warning on stderr
// giving their number. Only the first 16 MB or million words are read, the rest skipped with one warning. A
// missing or unreadable file, or one that is not a regular file (a FIFO, a device), changes
// nothing. `poll` is called every few thousand lines: what it throws ends the load (the game
// throws when the player quits meanwhile).
void load_dictionary(std::string file_name, Dictionary& dictionary, int max_length,
                     const std::function<void()>& poll = {}, const Alphabet& alphabet = alphabet_of("en"));

}  // namespace Game
