#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace GE {

// One compiled gettext catalogue (a .mo file): the interface's English texts and their
// translations. Translations are held in Latin-1, one byte a character, as labels draw them.
class Catalogue {
public:
    // The empty catalogue: every text stays English.
    Catalogue() = default;
    // Reads the bytes of a .mo file of either byte order. Throws GE_runtime_error saying what is
    // wrong when the file is truncated, points outside itself or holds text that is not UTF-8.
    // An entry with a character beyond Latin-1 is left out with a warning (it stays English);
    // an empty translation stays English too; of a plural entry only the first forms are kept.
    explicit Catalogue(std::string_view bytes);

    // The translation of msgid; null when the catalogue has none.
    const std::string* find(std::string_view msgid) const;
    // Every translated text by its English msgid, the header left out.
    const std::map<std::string, std::string, std::less<>>& entries() const { return translations; }

private:
    std::map<std::string, std::string, std::less<>> translations;
};

// Reads <file> as a catalogue; throws GE_runtime_error naming the file when it cannot be read or
// is damaged.
Catalogue read_catalogue(const std::filesystem::path& file);

// The language part of a locale, in lower case: "de" of "de_DE", "fr-CA", "es.UTF-8" or "ES@euro".
std::string language_part(const std::string& locale);

// The catalogue file of a language inside the data folder: <data_folder>/locale/<code>.mo.
std::filesystem::path catalogue_file(const std::string& code, const std::filesystem::path& data_folder);

// Makes `code` the interface's language: "en" or "" keep the English texts; any other code loads
// <data_folder>/locale/<code>.mo. On failure (no such file, a damaged one) warns, switches to
// English and returns false. Texts already shown change only when their screens are built again.
bool use_language(const std::string& code, const std::filesystem::path& data_folder);

// The language in use: "en" until use_language chooses another.
const std::string& current_language();

// The current language's text for msgid, or msgid itself when there is none. The text stays
// valid for the rest of the run, also after the language changes.
const char* tr(const char* msgid);
std::string tr(const std::string& msgid);

// Marks a text for extraction where it is defined (a table, a constant) without translating it;
// tr translates it where it is shown.
constexpr const char* N_(const char* msgid) { return msgid; }

// `pattern` with its placeholders filled in: %s and %d take the next value, %1$s (or %1$d) the
// first value wherever it stands, %% is one %. A placeholder without a value becomes nothing, so a
// wrong translation cannot crash the game.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// tr, then fill: the translated pattern with its values.
std::string trf(const char* msgid, std::initializer_list<std::string_view> values);

// Latin-1 text (as the interface holds it) as UTF-8, for what leaves the game: the terminal, the
// system's dialog, the clipboard, speech.
std::string utf8_from_latin1(std::string_view latin1);

// tr and trf for what leaves the game: the translation in UTF-8, the values (file names, SDL's
// messages) put in as they are, UTF-8 already.
std::string tr_utf8(const char* msgid);
std::string trf_utf8(const char* msgid, std::initializer_list<std::string_view> values);

// Installs a catalogue as the current language while it lives, then restores the one before
// (tests). Not copyable.
class Language_guard {
public:
    Language_guard(const std::string& code, Catalogue catalogue);
    ~Language_guard();
    Language_guard(const Language_guard&) = delete;
    Language_guard& operator=(const Language_guard&) = delete;

private:
    std::string outer_code;
    std::shared_ptr<const Catalogue> outer;
};

}  // namespace GE
