// Replaces the global operator new of the test program so a test can count what a piece of
// code allocates (see Counting_allocations).
#include "tests/words/words_support.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace words_test {

Counting_allocations::Counting_allocations()
{
    allocations = 0;
    counting = true;
}

Counting_allocations::~Counting_allocations() { counting = false; }

long Counting_allocations::count() const { return allocations.load(); }

}  // namespace words_test
