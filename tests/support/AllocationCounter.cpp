/*
 * Replaces the global allocation operators of the test program so that allocations can be counted
 * per thread. Every form of new ends in allocate(), which raises a thread-local tally while
 * counting is on, and every form of delete ends in free(). An AllocationCounter notes the tally at
 * its start, switches counting on and reports the difference. It must be created, read and
 * destroyed on one thread, and nested counters must end in reverse order.
 */
#include "AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Only ever grows; counters compare it with their own start value, so an inner counter does not
// disturb an outer one.
thread_local std::size_t tAllocations = 0;
thread_local bool tCounting = false;
} // namespace

namespace {
void* allocate(std::size_t size, std::size_t alignment) {
    if (tCounting) ++tAllocations;
    // malloc(0) may return null, which allocateOrThrow() would take for a lack of memory.
    if (size == 0) size = 1;
    // The forms without an alignment pass 0 and so always take this branch.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc traditionally
    // requires: 100 bytes at 64 become (100 + 63) / 64 * 64 = 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
void* allocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = allocate(size, alignment)) return p;
    throw std::bad_alloc();
}
} // namespace

// Replaces every global allocation function of the test program (all of them, so that nothing is
// allocated by one family and freed by another); they count only while a counter lives on the
// calling thread and otherwise behave as the standard ones.
void* operator new(std::size_t size) {
    return allocateOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size, 0);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace testsupport {

AllocationCounter::AllocationCounter() : _start(tAllocations), _wasCounting(tCounting) {
    tCounting = true;
}

AllocationCounter::~AllocationCounter() {
    // Puts back the earlier state instead of false, so that an outer counter goes on counting.
    tCounting = _wasCounting;
}

std::size_t AllocationCounter::count() const {
    return tAllocations - _start;
}

} // namespace testsupport
