#include "game/rules/languages.hpp"

#include "engine/base/catalogue.hpp"

#include <algorithm>

namespace Game {

const std::vector<Language>& languages()
{
    static const std::vector<Language> all = {
        {"en", "English"}, {"de", "Deutsch"}, {"fr", "Fran\xE7" "ais"}, {"es", "Espa\xF1" "ol"}};
    return all;
}

bool is_language(std::string_view code)
{
    const auto& all = languages();
    return std::any_of(all.begin(), all.end(), [&](const Language& each) { return code == each.code; });
}

const char* language_name(std::string_view code)
{
    for (const Language& each : languages())
        if (code == each.code)
            return each.name;
    return languages().front().name;
}

std::string next_language(std::string_view code, bool forward)
{
    const auto& all = languages();
    std::size_t at = 0;
    while (at < all.size() && code != all[at].code)
        ++at;
    if (at == all.size())
        return all.front().code;
    return all[forward ? (at + 1) % all.size() : (at + all.size() - 1) % all.size()].code;
}

std::string language_for_locales(const std::vector<std::string>& locales)
{
    for (const std::string& locale : locales) {
        const std::string part = GE::language_part(locale);
        if (is_language(part))
            return part;
    }
    return languages().front().code;
}

std::string chosen_language(const std::string& setting, const std::vector<std::string>& locales)
{
    return is_language(setting) ? setting : language_for_locales(locales);
}

}  // namespace Game
