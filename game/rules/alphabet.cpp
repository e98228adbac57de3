#include "game/rules/alphabet.hpp"

#include "engine/base/errors.hpp"

#include <algorithm>

namespace Game {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point starting at `at`, moving `at` past it; nullopt for an invalid sequence.
std::optional<char32_t> next_code(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - at <= extra)
        return std::nullopt;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!is_continuation(byte))
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // An overlong form would let two byte strings spell one word; surrogates are no characters.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    at += extra + 1;
    return code;
}

// Each letter mapped, or the text unchanged when it is no valid UTF-8.
std::string mapped(std::string_view utf8, char32_t (*map)(char32_t))
{
    const auto codes = code_points(utf8);
    if (!codes)
        return std::string(utf8);
    std::u32string out(*codes);
    std::transform(out.begin(), out.end(), out.begin(), map);
    return utf8_of(out);
}

// The Latin-1 letters with a case pair: À to Þ against à to þ, leaving out × and ÷.
bool latin1_upper(char32_t code) { return code >= 0xC0 && code <= 0xDE && code != 0xD7; }
bool latin1_lower(char32_t code) { return code >= 0xE0 && code <= 0xFE && code != 0xF7; }

}  // namespace

std::string utf8_of(char32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = replacement;
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string utf8_of(std::u32string_view codes)
{
    std::string out;
    out.reserve(codes.size());
    for (const char32_t code : codes)
        out += utf8_of(code);
    return out;
}

std::optional<std::u32string> code_points(std::string_view utf8)
{
    std::u32string codes;
    codes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto code = next_code(utf8, at);
        if (!code)
            return std::nullopt;
        codes += *code;
    }
    return codes;
}

std::size_t code_point_count(std::string_view utf8)
{
    const auto starts = [](char c) { return !is_continuation(static_cast<unsigned char>(c)); };
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), starts));
}

char32_t upper_letter(char32_t code)
{
    if ((code >= U'a' && code <= U'z') || latin1_lower(code))
        return code - 0x20;
    return code;
}

char32_t lower_letter(char32_t code)
{
    if ((code >= U'A' && code <= U'Z') || latin1_upper(code))
        return code + 0x20;
    return code;
}

std::string upper_case(std::string_view utf8) { return mapped(utf8, upper_letter); }

std::string lower_case(std::string_view utf8) { return mapped(utf8, lower_letter); }

Alphabet::Alphabet(std::string code, std::u32string letters, std::string described)
    : language(std::move(code)), upper(std::move(letters)), described_as(std::move(described))
{
    std::transform(upper.begin(), upper.end(), upper.begin(), upper_letter);
    std::sort(upper.begin(), upper.end());
    upper.erase(std::unique(upper.begin(), upper.end()), upper.end());
    if (upper.size() > most_letters)
        throw GE::GE_runtime_error("An alphabet holds at most 31 letters");
    for (std::size_t byte = 0; byte < ascii.size(); ++byte)
        ascii[byte] = static_cast<signed char>(index_of(static_cast<char32_t>(byte)));
}

int Alphabet::index_of(char32_t code) const
{
    const char32_t letter = upper_letter(code);
    const auto found = std::lower_bound(upper.begin(), upper.end(), letter);
    return found != upper.end() && *found == letter ? static_cast<int>(found - upper.begin()) : -1;
}

std::string Alphabet::latin1_letters() const
{
    std::string bytes;
    for (const char32_t letter : upper)
        if (letter < 0x100)
            bytes += static_cast<char>(static_cast<unsigned char>(letter));
    return bytes;
}

const Alphabet& alphabet_of(std::string_view code)
{
    // French words are folded to plain letters by the lists' generator: its alphabet is English's.
    static const Alphabet english("en", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "A to Z");
    static const Alphabet french("fr", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "A to Z");
    static const Alphabet german("de", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00DC",
                                 "A to Z, \xC3\x84, \xC3\x96 and \xC3\x9C");
    static const Alphabet spanish("es", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00D1", "A to Z and \xC3\x91");
    for (const Alphabet* each : {&german, &french, &spanish})
        if (code == each->code())
            return *each;
    return english;
}

}  // namespace Game
