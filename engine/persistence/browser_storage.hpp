#pragma once

namespace GE {

// In the browser the save folder lives in memory, over IndexedDB: this starts copying what was
// written to IndexedDB, so it survives a reload (a failure is a warning in the console). Elsewhere
// files are already lasting, and it does nothing.
void keep_saved_files();

}  // namespace GE
