#include "game/core/announcer.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Game {

#ifdef __EMSCRIPTEN__

namespace {

// The shell's element with aria-live: its text is what a screen reader reads out next. EM_JS, not
// EM_ASM: the warnings-as-errors build refuses EM_ASM's `$0`.
EM_JS(void, page_announce, (const char* line), {
    var region = document.getElementById('announcer');
    if (region)
        region.textContent = UTF8ToString(line);
});

class Page_announcer : public Announcer {
public:
    void say(const std::string& line) override { page_announce(line.c_str()); }
};

}  // namespace

std::unique_ptr<Announcer> make_page_announcer() { return std::make_unique<Page_announcer>(); }

#else

std::unique_ptr<Announcer> make_page_announcer() { return nullptr; }

#endif

}  // namespace Game
