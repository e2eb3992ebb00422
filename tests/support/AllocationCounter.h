#pragma once

#include <cstddef>

namespace testsupport {

// Counts the calls of the global operator new made on this thread while it lives, for code that
// must not allocate in its steady state. The counting operator new lives in AllocationCounter.cpp.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();
    std::size_t count() const;

private:
    std::size_t _start;
    bool _wasCounting;
};

} // namespace testsupport
