#pragma once

#include <filesystem>

namespace GE {

class Save_store;

// How the browser's storage takes a file another tab of the game may have stored meanwhile.
enum class Kept_as {
    written,        // as written: the last tab to save wins
    higher_number,  // the file that starts with the higher number wins (a best score)
    merged,         // the store's merger for the file's name joins the two (a record of counts)
};

// In the browser the save folder lives in memory, over IndexedDB: this starts copying the file
// at `path` to IndexedDB, so it survives a reload, and returns false. The copy finishes after
// this frame; its failure (a full quota) is reported to `store` as a failed save of the file, its
// success as a kept one (see save_store.hpp). Elsewhere files are already lasting: it returns true.
bool keep_saved_files(const std::filesystem::path& path, Kept_as kept, Save_store& store);

// The store is going away: a copy that ends later is told on stderr only, as after the game ended.
void forget_save_store(const Save_store& store);

}  // namespace GE
