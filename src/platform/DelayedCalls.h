#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Delayed calls on the program clock, looked at once per frame (`advance`). Calls that fall due in
// the same frame run in the order in which they were scheduled. Owners cancel their own calls
// by id when they are destroyed.
class DelayedCalls {
public:
    using Id = std::uint64_t;

    static DelayedCalls& instance();
    static void reset();

    Id delayedCall(double seconds, std::function<void()> call);
    void cancel(Id id);
    void cancelAll();
    bool isPending(Id id) const;
    std::size_t pendingCount() const { return _calls.size(); }

    // Runs every call whose time has come by the program clock.
    void advance();

private:
    struct Call {
        Id id;
        double dueMs;
        std::function<void()> call;
    };
    std::vector<Call> _calls;
    Id _nextId = 1;
};

} // namespace platform
