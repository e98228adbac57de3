// Counting hooks for every way the process takes heap memory. Without AddressSanitizer the program
// defines malloc and friends itself, so glibc resolves every shared library's calls to them too
// (SDL, FreeType, libstdc++); they forward to glibc's own entry points. Under AddressSanitizer,
// whose allocator owns malloc, only operator new and SDL's allocator are counted. SDL's allocator
// is routed through a separate set of hooks so that a report can tell SDL's allocations from ours.
#include "tests/support/allocation_counter.hpp"

#include <SDL.h>

#include <cxxabi.h>
#include <execinfo.h>
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TU_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TU_COUNT_MALLOC 0
#endif
#endif
#ifndef TU_COUNT_MALLOC
#define TU_COUNT_MALLOC 1
#endif

#if TU_COUNT_MALLOC
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}
#endif

namespace {

#if TU_COUNT_MALLOC
void* raw_malloc(std::size_t size) { return __libc_malloc(size); }
void* raw_calloc(std::size_t count, std::size_t size) { return __libc_calloc(count, size); }
void* raw_realloc(void* block, std::size_t size) { return __libc_realloc(block, size); }
void raw_free(void* block) { __libc_free(block); }
void* raw_memalign(std::size_t alignment, std::size_t size) { return __libc_memalign(alignment, size); }
#else
void* raw_malloc(std::size_t size) { return std::malloc(size); }
void* raw_calloc(std::size_t count, std::size_t size) { return std::calloc(count, size); }
void* raw_realloc(void* block, std::size_t size) { return std::realloc(block, size); }
void raw_free(void* block) { std::free(block); }
void* raw_memalign(std::size_t alignment, std::size_t size) { return ::memalign(alignment, size); }
#endif

enum Kind { cpp_new, sdl, c_malloc, other_thread, kind_count };

constexpr int max_traces = 16;
constexpr int max_depth = 28;

std::atomic<bool> counting{false};
std::atomic<long> counters[kind_count];
thread_local bool main_thread = false;
// Set while a trace is taken: backtrace() itself must neither recurse nor be counted.
thread_local bool tracing = false;

int trace_limit = 0;
int traces_taken = 0;
void* trace_frames[max_traces][max_depth];
int trace_depths[max_traces];
Kind trace_kinds[max_traces];

// Not inlined, so a kept call stack always starts with this function and then the hook.
__attribute__((noinline)) void note(Kind kind)
{
    if (!counting.load(std::memory_order_relaxed) || tracing)
        return;
    if (!main_thread) {
        counters[other_thread].fetch_add(1, std::memory_order_relaxed);
        return;
    }
    counters[kind].fetch_add(1, std::memory_order_relaxed);
    if (traces_taken >= trace_limit)
        return;
    tracing = true;
    trace_kinds[traces_taken] = kind;
    trace_depths[traces_taken] = backtrace(trace_frames[traces_taken], max_depth);
    ++traces_taken;
    tracing = false;
}

void* counted_new(std::size_t size)
{
    note(cpp_new);
    if (void* block = raw_malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* counted_aligned_new(std::size_t size, std::align_val_t alignment)
{
    note(cpp_new);
    if (void* block = raw_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* SDLCALL sdl_malloc(std::size_t size)
{
    note(sdl);
    return raw_malloc(size);
}

void* SDLCALL sdl_calloc(std::size_t count, std::size_t size)
{
    note(sdl);
    return raw_calloc(count, size);
}

void* SDLCALL sdl_realloc(void* block, std::size_t size)
{
    note(sdl);
    return raw_realloc(block, size);
}

void SDLCALL sdl_free(void* block) { raw_free(block); }

const char* kind_name(Kind kind)
{
    switch (kind) {
    case cpp_new: return "operator new";
    case sdl: return "SDL_malloc";
    case c_malloc: return "malloc";
    default: return "other thread";
    }
}

// "file(mangled+0x12) [0x...]" -> "demangled+0x12  (file)".
std::string readable_frame(const char* symbolised)
{
    const std::string line = symbolised;
    const auto open = line.find('(');
    const auto plus = line.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const auto close = line.find(')', plus);
    return name + line.substr(plus, close - plus) + "  (" + line.substr(0, open) + ")";
}

}  // namespace

#if TU_COUNT_MALLOC
extern "C" {

void* malloc(std::size_t size) noexcept
{
    note(c_malloc);
    return raw_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    note(c_malloc);
    return raw_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    note(c_malloc);
    return raw_realloc(block, size);
}

void free(void* block) noexcept { raw_free(block); }

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    note(c_malloc);
    return raw_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    note(c_malloc);
    return raw_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept
{
    note(c_malloc);
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = raw_memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

}  // extern "C"
#endif

void* operator new(std::size_t size) { return counted_new(size); }
void* operator new[](std::size_t size) { return counted_new(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return counted_aligned_new(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return counted_aligned_new(size, alignment); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    note(cpp_new);
    return raw_malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    note(cpp_new);
    return raw_malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    note(cpp_new);
    return raw_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    note(cpp_new);
    return raw_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size);
}

void operator delete(void* block) noexcept { raw_free(block); }
void operator delete[](void* block) noexcept { raw_free(block); }
void operator delete(void* block, std::size_t) noexcept { raw_free(block); }
void operator delete[](void* block, std::size_t) noexcept { raw_free(block); }
void operator delete(void* block, std::align_val_t) noexcept { raw_free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { raw_free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { raw_free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { raw_free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { raw_free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { raw_free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { raw_free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { raw_free(block); }

namespace {

// Before main, so that SDL allocates nothing before its hooks are in place; also names the thread
// that runs the static initialisers the main thread.
[[maybe_unused]] const bool installed = [] {
    main_thread = true;
    SDL_SetMemoryFunctions(sdl_malloc, sdl_calloc, sdl_realloc, sdl_free);
    // The first backtrace() loads the unwinder, which allocates: do it now, not while counting.
    void* frames[4];
    backtrace(frames, 4);
    return true;
}();

}  // namespace

namespace test {

void start_counting(int limit)
{
    for (auto& counter : counters)
        counter.store(0);
    trace_limit = limit < max_traces ? limit : max_traces;
    traces_taken = 0;
    counting.store(true);
}

Allocation_counts stop_counting()
{
    counting.store(false);
    Allocation_counts counts;
    counts.cpp_new = counters[cpp_new].load();
    counts.sdl = counters[sdl].load();
    counts.c_malloc = counters[c_malloc].load();
    counts.other_threads = counters[other_thread].load();
    return counts;
}

std::vector<std::string> kept_traces()
{
    std::vector<std::string> lines;
    for (int t = 0; t < traces_taken; ++t) {
        lines.push_back(std::string("allocation ") + std::to_string(t + 1) + " (" + kind_name(trace_kinds[t]) + "):");
        char** symbols = backtrace_symbols(trace_frames[t], trace_depths[t]);
        // Frame 0 is the counter; frame 1, the hook, shows which allocator was called.
        for (int f = 1; symbols && f < trace_depths[t]; ++f)
            lines.push_back("    " + readable_frame(symbols[f]));
        std::free(symbols);
    }
    return lines;
}

Counting_allocations::Counting_allocations(int trace_limit) { start_counting(trace_limit); }

Counting_allocations::~Counting_allocations() { stop(); }

Allocation_counts Counting_allocations::stop()
{
    if (running) {
        counts = stop_counting();
        running = false;
    }
    return counts;
}

}  // namespace test
