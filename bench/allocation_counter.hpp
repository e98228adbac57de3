#pragma once

#include <string>
#include <vector>

namespace bench {

// What the counting hooks saw between start_counting() and stop_counting(). Every call that
// hands out heap memory counts once (a realloc counts too); frees are not counted.
struct Allocation_counts {
    long cpp_new = 0;        // global operator new, every form, on the main thread
    long sdl = 0;            // SDL_malloc / SDL_calloc / SDL_realloc on the main thread (SDL and SDL_*)
    long c_malloc = 0;       // malloc, calloc, realloc, memalign... called directly on the main thread
    long other_threads = 0;  // any of the above on another thread (SDL's audio thread)

    long main_thread() const { return cpp_new + sdl + c_malloc; }
};

// Sends SDL's allocations through their own counter. Must run before SDL allocates anything,
// so first thing in main; also marks the calling thread as the main thread.
void install_allocation_counting();

// Starts counting from zero; the call stacks of the first trace_limit main-thread allocations are
// kept (at most 16).
void start_counting(int trace_limit = 0);
Allocation_counts stop_counting();

// The call stacks kept by the last counting run, one demangled frame per line (call after stop).
std::vector<std::string> kept_traces();

}  // namespace bench
