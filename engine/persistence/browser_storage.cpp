#include "engine/persistence/browser_storage.hpp"

#ifdef __EMSCRIPTEN__
#include "engine/persistence/save_file.hpp"

#include <emscripten.h>

#include <algorithm>

#include <string>
#include <string_view>

// The page calls this when a copy to IndexedDB has ended: `paths` are the files it copied, one a
// line; `error` is empty when they are stored, else what the storage said.
extern "C" EMSCRIPTEN_KEEPALIVE void tu_saves_stored(const char* paths, const char* error)
{
    const std::string_view all(paths);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::filesystem::path path(std::string(all.substr(start, end - start)));
        if (*error == '\0')
            GE::report_kept_save(path);
        else
            GE::report_failed_save(path, error);
        start = end + 1;
    }
}
#endif

namespace GE {

bool keep_saved_files(const std::filesystem::path& path, Kept_as kept)
{
#ifdef __EMSCRIPTEN__
    // The page's script (web/saves.js) does the copying and the merging with other tabs.
    EM_ASM({ Module.keepSaves(UTF8ToString($0), $1); }, path.c_str(), kept == Kept_as::higher_number ? 1 : 0);
    return false;
#else
    static_cast<void>(path);
    static_cast<void>(kept);
    return true;
#endif
}

}  // namespace GE
