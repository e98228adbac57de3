#pragma once

#include "game/rules/letter_weights.hpp"

#include <array>
#include <vector>
#include <string>

namespace Game {

class Random_source;

// The shortest and the longest word a puzzle is made of.
inline constexpr int shortest_word = 3;
inline constexpr int longest_word = 10;

// The words of one length in UTF-8, each once, in byte order (which is code point order): a
// sorted vector costs a third of a set's memory and is filled in one pass.
using Word_list = std::vector<std::string>;

// Word lists by length in letters: entry n holds the words of n code points, in lower case, in
// byte order.
using Dictionary = std::array<Word_list, 11>;

// The word at position (one random value mod size) of the list; throws GE::GE_runtime_error when
// the list is empty.
const std::string& pick_word(const Word_list& words, Random_source& random);

// Whether UTF-8 text, in any mix of upper and lower case, is a word of its own length in the
// dictionary (whose words are lower case): one binary search in that length's list. False for
// lengths the dictionary has no entry for.
bool is_listed(const Dictionary& dictionary, const std::string& text);

// The dictionary entry a level draws from: level + 2, at most 10 (levels 8 and 9 share it).
int word_length_for_level(int level);

// The solving rule: the cells spell the hidden word, or any word of the same number of letters in
// the word list, in any mix of case.
bool spells_a_word(const std::string& shown, const std::string& hidden, const Dictionary& dictionary);

// The words of a game: the answers a puzzle is drawn from, the broader list of words that solve
// one (every answer among them), and how often each letter of their alphabet occurs in the answers.
struct Vocabulary {
    Dictionary answers;
    Dictionary accepted;
    Letter_weights letters;
    const Alphabet& alphabet() const { return letters.alphabet(); }
};

// The answers and the accepted words, with every answer added to the accepted ones and the
// answers' letters counted, each letter of the alphabet once more: a letter no answer has may
// still be a wrong candidate, only rarely.
Vocabulary make_vocabulary(Dictionary answers, Dictionary accepted, const Alphabet& alphabet = alphabet_of("en"));

// Throws GE::GE_runtime_error naming the file and the lengths from 3 to 10 that have no word.
void require_every_length(const Dictionary& dictionary, const std::string& file_name);

}  // namespace Game
