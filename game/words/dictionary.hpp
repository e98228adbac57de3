#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Game {

// The words of one length, each once, in byte order: a sorted vector costs a third of a set's
// memory and is filled in one pass.
using Word_list = std::vector<std::string>;

// Word lists by length in bytes: entry n holds the words of n bytes, in lower case, in byte order.
using Dictionary = std::array<Word_list, 11>;

// Adds every line of the file that has only the letters a-z and A-Z and at most max_length bytes
// (never more than the dictionary has entries), in lower case, to the entry of its length; an
// empty line goes to entry 0. A CR before the LF is not part of the line. Lines with other bytes
// and lines longer than a few hundred bytes are skipped, with one warning on stderr giving their
// number. Only the first 16 MB or million words are read, the rest skipped with one warning. A
// missing or unreadable file, or one that is not a regular file (a FIFO, a device), changes
// nothing. `poll` is called every few thousand lines: what it throws ends the load (the game
// throws when the player quits meanwhile).
void load_dictionary(std::string file_name, Dictionary& dictionary, int max_length,
                     const std::function<void()>& poll = {});

// The word at position (one random value mod size) of the list; throws GE::GE_runtime_error when
// the list is empty.
const std::string& pick_word(const Word_list& words);

// Whether text, in any mix of upper and lower case, is a word of its own length in the
// dictionary (whose words are lower case): one binary search in that length's list. False for lengths the
// dictionary has no entry for.
bool is_listed(const Dictionary& dictionary, const std::string& text);

// The dictionary entry a level draws from: level + 2, at most 10 (levels 8 and 9 share it).
int word_length_for_level(int level);

}  // namespace Game
