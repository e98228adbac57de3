#pragma once

#include <string>

namespace GE {

// Puts the text (UTF-8) on the system's clipboard; in the browser on the page's, which the browser
// may refuse without telling (the copy is then asked for, not confirmed). False when SDL refused,
// with SDL_GetError() saying why.
bool copy_to_clipboard(const std::string& text);

}  // namespace GE
