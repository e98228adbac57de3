#include "engine/base/catalogue.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace GE {

namespace {

constexpr std::uint32_t mo_magic = 0x950412de;
constexpr std::size_t header_bytes = 28;
// Far beyond the interface's few hundred texts: a larger file is not a catalogue of ours.
constexpr std::uintmax_t max_catalogue_bytes = 8 * 1024 * 1024;

// The file's bytes with the byte order its magic number gives.
struct Mo_reader {
    std::string_view bytes;
    bool big_endian = false;

    std::uint32_t word(std::uint64_t offset) const
    {
        if (offset + 4 > bytes.size())
            throw GE_runtime_error("the catalogue is cut short");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto at = static_cast<std::size_t>(offset) + static_cast<std::size_t>(big_endian ? i : 3 - i);
            const auto byte = static_cast<unsigned char>(bytes[at]);
            value = (value << 8) | byte;
        }
        return value;
    }

    // The string that the table entry at `entry` describes (its length, then its offset); gettext
    // ends every string with a NUL past its length.
    std::string_view string_at(std::uint64_t entry) const
    {
        const std::uint64_t length = word(entry);
        const std::uint64_t offset = word(entry + 4);
        if (offset + length >= bytes.size() || bytes[static_cast<std::size_t>(offset + length)] != '\0')
            throw GE_runtime_error("a text lies outside the catalogue");
        return bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }
};

// How many bytes follow this one in its UTF-8 sequence; -1 for a byte no sequence starts with.
int continuation_bytes(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    if ((lead & 0xE0) == 0xC0)
        return 1;
    if ((lead & 0xF0) == 0xE0)
        return 2;
    return (lead & 0xF8) == 0xF0 ? 3 : -1;
}

// The code points of UTF-8 text; nothing when it is not well-formed UTF-8.
std::optional<std::vector<char32_t>> code_points(std::string_view utf8)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = continuation_bytes(lead);
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size()))
            return std::nullopt;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (point < smallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += 1 + static_cast<std::size_t>(extra);
    }
    return points;
}

std::string code_name(char32_t point)
{
    char shown[16];
    std::snprintf(shown, sizeof shown, "U+%04X", static_cast<unsigned>(point));
    return shown;
}

// A plural entry holds its forms one after another, each ended by a NUL: the first is the text.
std::string_view first_form(std::string_view text) { return text.substr(0, text.find('\0')); }

// What lives for the whole run: the language in use, and every catalogue used so far, so that a
// text tr returned stays valid after the language changes.
struct Languages {
    std::string code = "en";
    std::shared_ptr<const Catalogue> current = std::make_shared<const Catalogue>();
    std::vector<std::shared_ptr<const Catalogue>> used;

    void install(const std::string& new_code, std::shared_ptr<const Catalogue> catalogue)
    {
        code = new_code;
        current = std::move(catalogue);
        used.push_back(current);
    }
};

Languages& languages()
{
    static Languages state;
    return state;
}

}  // namespace

Catalogue::Catalogue(std::string_view bytes)
{
    Mo_reader mo{bytes};
    if (bytes.size() < header_bytes)
        throw GE_runtime_error("the catalogue is cut short");
    if (mo.word(0) != mo_magic) {
        mo.big_endian = true;
        if (mo.word(0) != mo_magic)
            throw GE_runtime_error("not a compiled catalogue (.mo)");
    }
    // Revision 1 only adds texts for system-dependent formats, which are not read here.
    if ((mo.word(4) >> 16) > 1)
        throw GE_runtime_error("a catalogue revision this game does not know");
    const std::uint64_t count = mo.word(8);
    const std::uint64_t originals = mo.word(12);
    const std::uint64_t translated = mo.word(16);
    const std::uint64_t hash_size = mo.word(20);
    const std::uint64_t hash_offset = mo.word(24);
    if (originals + 8 * count > bytes.size() || translated + 8 * count > bytes.size() ||
        (hash_size > 0 && hash_offset + 4 * hash_size > bytes.size()))
        throw GE_runtime_error("a table lies outside the catalogue");
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string_view msgid = first_form(mo.string_at(originals + 8 * i));
        const std::string_view msgstr = first_form(mo.string_at(translated + 8 * i));
        const auto points = code_points(msgstr);
        if (!points)
            throw GE_runtime_error("the translation of \"" + std::string(msgid) + "\" is not UTF-8");
        // The header (the empty msgid) describes the file; an empty translation is none.
        if (msgid.empty() || msgstr.empty())
            continue;
        std::string latin1;
        for (const char32_t point : *points) {
            if (point > 0xFF) {
                warn("The translation of \"" + std::string(msgid) + "\" has a character the interface cannot show (" +
                     code_name(point) + "): it stays English");
                latin1.clear();
                break;
            }
            latin1 += static_cast<char>(static_cast<unsigned char>(point));
        }
        if (!latin1.empty())
            translations.emplace(std::string(msgid), std::move(latin1));
    }
}

const std::string* Catalogue::find(std::string_view msgid) const
{
    const auto found = translations.find(msgid);
    return found == translations.end() ? nullptr : &found->second;
}

Catalogue read_catalogue(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || !std::filesystem::is_regular_file(file, error))
        throw GE_runtime_error("Cannot load the catalogue \"" + file.string() + "\": it is missing", file.string());
    if (size > max_catalogue_bytes)
        throw GE_runtime_error("Cannot load the catalogue \"" + file.string() + "\": it is too large", file.string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw GE_runtime_error("Cannot load the catalogue \"" + file.string() + "\": it cannot be read", file.string());
    try {
        return Catalogue(bytes);
    } catch (const GE_runtime_error& damaged) {
        throw GE_runtime_error("Cannot load the catalogue \"" + file.string() + "\": " + damaged.what(), file.string());
    }
}

std::string language_part(const std::string& locale)
{
    std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    // ASCII only: the system's locale must not decide how a locale's name is read.
    for (char& c : code)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return code;
}

std::filesystem::path catalogue_file(const std::string& code, const std::filesystem::path& data_folder)
{
    return data_folder / "locale" / (code + ".mo");
}

bool use_language(const std::string& code, const std::filesystem::path& data_folder)
{
    if (code.empty() || code == "en") {
        languages().install("en", std::make_shared<const Catalogue>());
        return true;
    }
    // A code is a name inside the locale folder, never a path out of it.
    const bool plain = code.find_first_of("/\\.") == std::string::npos;
    try {
        if (!plain)
            throw GE_runtime_error("Unknown language \"" + code + "\"");
        auto catalogue = std::make_shared<const Catalogue>(read_catalogue(catalogue_file(code, data_folder)));
        languages().install(code, std::move(catalogue));
        return true;
    } catch (const GE_runtime_error& error) {
        warn(std::string(error.what()) + "; the interface stays in English", error.file());
        languages().install("en", std::make_shared<const Catalogue>());
        return false;
    }
}

const std::string& current_language() { return languages().code; }

const char* tr(const char* msgid)
{
    const std::string* found = languages().current->find(msgid);
    return found ? found->c_str() : msgid;
}

std::string tr(const std::string& msgid)
{
    const std::string* found = languages().current->find(msgid);
    return found ? *found : msgid;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %s, %d, or %<n>$s / %<n>$d.
        std::size_t end = i + 1;
        std::size_t index = next;
        bool positional = false;
        if (pattern[end] >= '1' && pattern[end] <= '9') {
            std::size_t number = 0;
            while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' && number < 100)
                number = number * 10 + static_cast<std::size_t>(pattern[end++] - '0');
            if (end < pattern.size() && pattern[end] == '$') {
                positional = true;
                index = number - 1;
                ++end;
            } else {
                end = i + 1;
            }
        }
        if (end < pattern.size() && (pattern[end] == 's' || pattern[end] == 'd')) {
            if (index < values.size())
                out += values.begin()[index];
            if (!positional)
                ++next;
            i = end;
            continue;
        }
        out += '%';  // not a placeholder: kept as written
    }
    return out;
}

std::string trf(const char* msgid, std::initializer_list<std::string_view> values) { return fill(tr(msgid), values); }

std::string utf8_from_latin1(std::string_view latin1)
{
    std::string out;
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::string tr_utf8(const char* msgid) { return utf8_from_latin1(tr(msgid)); }

std::string trf_utf8(const char* msgid, std::initializer_list<std::string_view> values)
{
    return fill(tr_utf8(msgid), values);
}

Language_guard::Language_guard(const std::string& code, Catalogue catalogue)
    : outer_code(languages().code), outer(languages().current)
{
    languages().install(code, std::make_shared<const Catalogue>(std::move(catalogue)));
}

Language_guard::~Language_guard() { languages().install(outer_code, outer); }

}  // namespace GE
