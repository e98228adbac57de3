#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A language the game plays in: its code and its name in itself, in Latin-1 as labels draw it.
struct Language {
    const char* code;
    const char* name;
};

// English, German, French and Spanish, in the order the options offer them.
const std::vector<Language>& languages();
// Whether the code is one of the game's languages.
bool is_language(std::string_view code);
// The language's own name ("Deutsch"); English's for a code the game does not have.
const char* language_name(std::string_view code);
// The language after (or before) this one in languages(), wrapping; English for an unknown code.
std::string next_language(std::string_view code, bool forward);

// The game's language for the system's preferred locales, best first ("de_DE", "fr-CA", "es",
// "pt_BR"): the first whose language part (before "_", "-", "." or "@", in either case) is one of
// the game's; English when none is.
std::string language_for_locales(const std::vector<std::string>& locales);
// The language in force: the saved setting when it names one of the game's, else the system's.
std::string chosen_language(const std::string& setting, const std::vector<std::string>& locales);

}  // namespace Game
