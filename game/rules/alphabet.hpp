#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// The UTF-8 bytes of one code point; a code point beyond U+10FFFF or a surrogate gives U+FFFD's.
std::string utf8_of(char32_t code);
std::string utf8_of(std::u32string_view codes);
// The code points of UTF-8 text; nullopt for an invalid sequence (a stray or missing continuation
// byte, an overlong form, a surrogate, a code point beyond U+10FFFF).
std::optional<std::u32string> code_points(std::string_view utf8);
// How many code points valid UTF-8 text holds (continuation bytes are not counted).
std::size_t code_point_count(std::string_view utf8);

// The letter in the other case for the letters of the game's languages (A to Z and the Latin-1
// letters À to Þ); any other code point comes back unchanged.
char32_t upper_letter(char32_t code);
char32_t lower_letter(char32_t code);
// The text with every letter upper-cased (or lower-cased) as above; bytes that are no valid
// UTF-8 stay as they are.
std::string upper_case(std::string_view utf8);
std::string lower_case(std::string_view utf8);

// The letters of one language's words: what the word lists may hold and what the candidates of a
// switcher are drawn from.
class Alphabet {
public:
    // At most this many letters: a letter of a stored word takes five bits.
    static constexpr std::size_t most_letters = 31;

    // The letters, upper case, each once; they are kept in code point order. Throws
    // GE::GE_runtime_error for more than most_letters.
    Alphabet(std::string code, std::u32string letters, std::string described);

    // The language's code ("en", "de", "fr", "es").
    const std::string& code() const { return language; }
    // The upper-case letters in code point order (so in the order of UTF-8 bytes).
    const std::u32string& letters() const { return upper; }
    // The letters as the player reads them in a message ("A to Z and Ñ").
    const std::string& description() const { return described_as; }
    // Whether the code point is one of the letters, in either case.
    bool contains(char32_t code) const { return index_of(code) >= 0; }
    // The letter's place in letters(), in either case; -1 for anything else.
    int index_of(char32_t code) const;
    // index_of for a byte below 0x80, by table: the word lists are read a byte at a time.
    int ascii_place(unsigned char byte) const { return byte < ascii.size() ? ascii[byte] : -1; }
    // The upper-case letters (as the cells show them), one Latin-1 byte each (every letter of the
    // game's alphabets is below U+0100), as the font checks take their text.
    std::string latin1_letters() const;

private:
    std::string language;
    std::u32string upper;
    std::string described_as;
    std::array<signed char, 128> ascii{};
};

// The alphabet of a language code; English for a code the game does not have.
const Alphabet& alphabet_of(std::string_view code);

}  // namespace Game
