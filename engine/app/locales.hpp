#pragma once

#include <string>
#include <vector>

namespace GE {

// The system's preferred languages, best first, as "de_DE" or "fr" (SDL_GetPreferredLocales); on
// the web page the browser's, as "de-DE" (navigator.languages, which the page's SDL, built without
// its locale code, does not read).
std::vector<std::string> preferred_locales();

}  // namespace GE
