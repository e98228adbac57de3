#include "engine/persistence/browser_storage.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace GE {

void keep_saved_files()
{
#ifdef __EMSCRIPTEN__
    // false: from memory to IndexedDB. It finishes asynchronously, after this frame.
    EM_ASM({
        FS.syncfs(false, function(error) {
            if (error)
                err("warning: the saves were not kept in the browser's storage: " + error);
        });
    });
#endif
}

}  // namespace GE
