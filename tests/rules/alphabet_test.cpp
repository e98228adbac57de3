// The letters of each language, their cases, and UTF-8 in and out.
#include "game/rules/alphabet.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Game::alphabet_of;

TEST(Alphabet, each_language_has_its_letters_and_no_other)
{
    struct Case {
        const char* code;
        char32_t letter;
        bool member;
    };
    const Case cases[] = {
        {"en", U'A', true},        {"en", U'z', true},        {"en", U'\u00C4', false}, {"en", U'\u00F1', false},
        {"de", U'\u00C4', true},   {"de", U'\u00E4', true},   {"de", U'\u00F6', true},  {"de", U'\u00DC', true},
        {"de", U'\u00DF', false},  {"de", U'\u00D1', false},  {"de", U'Q', true},
        {"es", U'\u00D1', true},   {"es", U'\u00F1', true},   {"es", U'\u00C4', false}, {"es", U'\u00E9', false},
        // French words are folded to plain letters before they reach the game.
        {"fr", U'E', true},        {"fr", U'\u00C9', false},  {"fr", U'\u00E7', false},
        {"en", U'-', false},       {"de", U'0', false},       {"es", U'\0', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alphabet_of(c.code).contains(c.letter), c.member) << c.code << " U+" << std::hex
                                                                    << static_cast<unsigned>(c.letter);
}

TEST(Alphabet, letters_are_upper_case_in_code_point_order_and_unknown_codes_are_english)
{
    EXPECT_EQ(alphabet_of("en").letters(), U"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(alphabet_of("de").letters(), U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00DC");
    EXPECT_EQ(alphabet_of("es").letters(), U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00D1");
    EXPECT_EQ(alphabet_of("fr").letters().size(), 26u);
    EXPECT_EQ(alphabet_of("xx").code(), "en");
    EXPECT_EQ(alphabet_of("").code(), "en");
    EXPECT_EQ(alphabet_of("de").index_of(U'\u00E4'), 26);
    EXPECT_EQ(alphabet_of("de").index_of(U'\u00D1'), -1);
    EXPECT_EQ(alphabet_of("es").latin1_letters(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xD1");
}

TEST(Alphabet, upper_and_lower_case_pair_the_letters_of_every_language)
{
    struct Case {
        char32_t lower;
        char32_t upper;
    };
    for (const Case c : {Case{U'a', U'A'}, Case{U'z', U'Z'}, Case{U'\u00E4', U'\u00C4'}, Case{U'\u00F6', U'\u00D6'},
                         Case{U'\u00FC', U'\u00DC'}, Case{U'\u00F1', U'\u00D1'}, Case{U'\u00E9', U'\u00C9'}}) {
        EXPECT_EQ(Game::upper_letter(c.lower), c.upper);
        EXPECT_EQ(Game::lower_letter(c.upper), c.lower);
        EXPECT_EQ(Game::upper_letter(c.upper), c.upper);
        EXPECT_EQ(Game::lower_letter(c.lower), c.lower);
    }
    // No case pair: the sign for times and divided by, ß and ÿ (whose capitals lie elsewhere), digits.
    for (const char32_t same : {U'\u00D7', U'\u00F7', U'\u00DF', U'\u00FF', U'7', U'-'}) {
        EXPECT_EQ(Game::upper_letter(same), same);
        EXPECT_EQ(Game::lower_letter(same), same);
    }
    EXPECT_EQ(Game::upper_case("m\xC3\xBC" "de"), "M\xC3\x9C" "DE");        // müde
    EXPECT_EQ(Game::lower_case("A\xC3\x91O"), "a\xC3\xB1o");                // AÑO
    EXPECT_EQ(Game::upper_case("bad\xC3"), "bad\xC3");                      // no UTF-8: left alone
}

TEST(Utf8, valid_text_decodes_and_encodes_back_and_invalid_sequences_are_refused)
{
    struct Case {
        std::string bytes;
        std::optional<std::u32string> codes;
    };
    const Case cases[] = {
        {"", U""},
        {"cat", U"cat"},
        {"\xC3\xA4rger", U"\u00E4rger"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x9F\xA9", U"\U0001F7E9"},
        {"\xC3", std::nullopt},              // cut short
        {"\xC3\x28", std::nullopt},          // no continuation byte
        {"\xA4", std::nullopt},              // a stray continuation byte
        {"\xC0\xAF", std::nullopt},          // overlong /
        {"\xE0\x80\xAF", std::nullopt},      // overlong again
        {"\xED\xA0\x80", std::nullopt},      // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},  // beyond U+10FFFF
        {"\xFF", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Game::code_points(c.bytes), c.codes);
        if (c.codes) {
            EXPECT_EQ(Game::utf8_of(*c.codes), c.bytes);
            EXPECT_EQ(Game::code_point_count(c.bytes), c.codes->size());
        }
    }
    EXPECT_EQ(Game::utf8_of(char32_t{0xD800}), "\xEF\xBF\xBD");
}

}  // namespace
