/*
 * Holds the single window event dispatcher, created on first use.
 */
#include "platform/WindowEvents.h"

#include <memory>

namespace platform {

namespace {
std::unique_ptr<EventDispatcher>& slot() {
    static std::unique_ptr<EventDispatcher> instance;
    return instance;
}
} // namespace

EventDispatcher& WindowEvents::dispatcher() {
    auto& s = slot();
    if (!s) s = std::make_unique<EventDispatcher>();
    return *s;
}

void WindowEvents::reset() {
    // The dispatcher itself stays, so references from dispatcher() remain valid.
    if (slot()) slot()->removeAllEventListeners();
}

} // namespace platform
