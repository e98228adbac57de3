#include "engine/app/locales.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <array>
#include <string_view>

// navigator.languages as "de-DE,fr" in the buffer; the best come first should any be cut.
EM_JS(void, page_languages, (char* buffer, int size), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    var text = "";
    for (var i = 0; i < list.length; ++i) {
        var longer = text ? text + "," + list[i] : String(list[i]);
        if (lengthBytesUTF8(longer) >= size)
            break;
        text = longer;
    }
    stringToUTF8(text, buffer, size);
});
#endif

namespace GE {

std::vector<std::string> preferred_locales()
{
    std::vector<std::string> found;
#ifdef __EMSCRIPTEN__
    // Room for far more languages than a browser lists.
    std::array<char, 1024> buffer{};
    page_languages(buffer.data(), static_cast<int>(buffer.size()));
    std::string_view rest(buffer.data());
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        if (comma != 0)
            found.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
#else
    SDL_Locale* const locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* each = locales; each && each->language; ++each)
        found.push_back(std::string(each->language) + (each->country ? std::string("_") + each->country : ""));
    SDL_free(locales);
#endif
    return found;
}

}  // namespace GE
