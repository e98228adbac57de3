#include "engine/app/clipboard.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// SDL's clipboard stays inside the page's memory: the page's own clipboard is what a player pastes
// from.
EM_JS(void, page_copy_text, (const char* text), {
    var value = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(value).catch(function (error) { err('warning: could not copy: ' + error); });
    Module.copiedText = value;
});
#endif

namespace GE {

bool copy_to_clipboard(const std::string& text)
{
#ifdef __EMSCRIPTEN__
    page_copy_text(text.c_str());
    return true;
#else
    return SDL_SetClipboardText(text.c_str()) == 0;
#endif
}

}  // namespace GE
