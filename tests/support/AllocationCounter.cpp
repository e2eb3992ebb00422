#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t tAllocations = 0;
thread_local bool tCounting = false;
} // namespace

// Replaces the global allocation functions of the test program; they count only while a counter
// lives on the calling thread and otherwise behave as the standard ones.
void* operator new(std::size_t size) {
    if (tCounting) ++tAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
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

namespace testsupport {

AllocationCounter::AllocationCounter() : _start(tAllocations), _wasCounting(tCounting) {
    tCounting = true;
}

AllocationCounter::~AllocationCounter() {
    tCounting = _wasCounting;
}

std::size_t AllocationCounter::count() const {
    return tAllocations - _start;
}

} // namespace testsupport
