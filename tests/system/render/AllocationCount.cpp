/*
 * Replaces the global new and delete with malloc and free and counts the allocations of each
 * thread.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t g_nAllocations = 0;

}  // namespace

size_t AllocationCount() {
    return g_nAllocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++g_nAllocations;
    // malloc(0) may return null, which plain new would take for a failure.
    return std::malloc(size != 0 ? size : 1);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
