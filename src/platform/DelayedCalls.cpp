#include "platform/DelayedCalls.h"

#include "platform/Services.h"

#include <algorithm>

namespace platform {

namespace {
std::unique_ptr<DelayedCalls>& slot() {
    static std::unique_ptr<DelayedCalls> instance;
    return instance;
}
} // namespace

DelayedCalls& DelayedCalls::instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<DelayedCalls>();
    return *s;
}

void DelayedCalls::reset() { slot().reset(); }

DelayedCalls::Id DelayedCalls::delayedCall(double seconds, std::function<void()> call) {
    const Id id = _nextId++;
    _calls.push_back({id, Services::clock().programMs() + seconds * 1000.0, std::move(call)});
    return id;
}

void DelayedCalls::cancel(Id id) {
    std::erase_if(_calls, [id](const Call& c) { return c.id == id; });
}

void DelayedCalls::cancelAll() { _calls.clear(); }

bool DelayedCalls::isPending(Id id) const {
    return std::any_of(_calls.begin(), _calls.end(), [id](const Call& c) { return c.id == id; });
}

void DelayedCalls::advance() {
    const double now = Services::clock().programMs();
    // Due calls in scheduling order (ids grow with scheduling); each is taken out before it runs,
    // so a call may schedule or cancel others.
    for (;;) {
        auto due = std::find_if(_calls.begin(), _calls.end(), [now](const Call& c) { return c.dueMs <= now; });
        if (due == _calls.end()) return;
        auto call = std::move(due->call);
        _calls.erase(due);
        call();
    }
}

} // namespace platform
