#pragma once

#include <string>
#include <vector>

// One heap counter for the tests and the benchmark. Linking this file replaces the global operator
// new and, in builds without AddressSanitizer, malloc and its relatives, so every shared library's
// allocations are seen too; SDL's allocator is routed through hooks of its own. The thread that
// runs the program's static initialisers is the main thread.
namespace test {

// What the counting hooks saw between start_counting() and stop_counting(). Every call that
// hands out heap memory counts once (a realloc counts too); frees are not counted.
struct Allocation_counts {
    long cpp_new = 0;        // global operator new, every form, on the main thread
    long sdl = 0;            // SDL_malloc / SDL_calloc / SDL_realloc on the main thread (SDL and SDL_*)
    long c_malloc = 0;       // malloc, calloc, realloc, memalign... called directly on the main thread;
                             // always 0 under AddressSanitizer, whose own malloc cannot be replaced
    long other_threads = 0;  // any of the above on another thread (SDL's audio thread)

    long main_thread() const { return cpp_new + sdl + c_malloc; }
};

// Starts counting from zero; the call stacks of the first trace_limit main-thread allocations are
// kept (at most 16).
void start_counting(int trace_limit = 0);
Allocation_counts stop_counting();

// The call stacks kept by the last counting run, one demangled frame per line (call after stop).
std::vector<std::string> kept_traces();

// Counts while it lives: start_counting() on construction, stop_counting() at the latest when it
// goes. Stop before asserting, as the test framework's own messages allocate.
class Counting_allocations {
public:
    explicit Counting_allocations(int trace_limit = 0);
    ~Counting_allocations();
    Counting_allocations(const Counting_allocations&) = delete;
    Counting_allocations& operator=(const Counting_allocations&) = delete;

    // Ends the count (once) and returns what it saw.
    Allocation_counts stop();

private:
    bool running = true;
    Allocation_counts counts;
};

}  // namespace test
