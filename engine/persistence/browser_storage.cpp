#include "engine/persistence/browser_storage.hpp"

#ifdef __EMSCRIPTEN__
#include "engine/base/log.hpp"
#include "engine/persistence/save_store.hpp"

#include <emscripten.h>

#include <algorithm>

#include <string>
#include <string_view>

namespace {

// The store whose copies the page is making. The page has one game, and its answers come back
// with no other way to find it; it does not own the store, which tells it when it goes.
GE::Save_store* page_store = nullptr;

}  // namespace

// The page calls this when a copy to IndexedDB has ended: `paths` are the files it copied, one a
// line; `error` is empty when they are stored, else what the storage said.
extern "C" EMSCRIPTEN_KEEPALIVE void tu_saves_stored(const char* paths, const char* error)
{
    const std::string_view all(paths);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::filesystem::path path(std::string(all.substr(start, end - start)));
        if (page_store == nullptr) {
            // The game has ended: stderr is all that is left to tell.
            if (*error != '\0')
                GE::warn("could not write " + path.string() + ": " + error, path);
        } else if (*error == '\0') {
            page_store->report_kept(path);
        } else {
            page_store->report_failed(path, error);
        }
        start = end + 1;
    }
}

// The page asks this when another tab stored the file `path` since this tab last had it: the
// contents to store instead of `mine`, or "" to store `mine` as it is. The text lives until the
// next call, which is after the page has copied it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tu_saves_merge(const char* path, const char* base, const char* mine,
                                                           const char* theirs)
{
    static std::string merged;
    merged.clear();
    if (page_store != nullptr)
        merged = page_store->merge(std::filesystem::path(path), base, mine, theirs).value_or("");
    return merged.c_str();
}

// The page's script (web/saves.js) does the storing and the merging with other tabs; `rule` is
// 0 as written, 1 the higher number, 2 merged.
EM_JS(void, page_keep_saves, (const char* path, int rule), { Module.keepSaves(UTF8ToString(path), rule); });
#endif

namespace GE {

bool keep_saved_files(const std::filesystem::path& path, Kept_as kept, Save_store& store)
{
#ifdef __EMSCRIPTEN__
    page_store = &store;
    page_keep_saves(path.c_str(), static_cast<int>(kept));
    return false;
#else
    static_cast<void>(path);
    static_cast<void>(kept);
    static_cast<void>(store);
    return true;
#endif
}

void forget_save_store(const Save_store& store)
{
#ifdef __EMSCRIPTEN__
    if (page_store == &store)
        page_store = nullptr;
#else
    static_cast<void>(store);
#endif
}

}  // namespace GE
