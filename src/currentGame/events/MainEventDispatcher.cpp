#include "currentGame/events/MainEventDispatcher.h"

#include <algorithm>
#include <vector>

namespace currentGame::events {

namespace {
std::unique_ptr<MainEventDispatcher>& current() {
    static std::unique_ptr<MainEventDispatcher> bus;
    return bus;
}
// Buses forgotten while one of their dispatches ran; freed once nothing dispatches on them.
std::vector<std::unique_ptr<MainEventDispatcher>>& retired() {
    static std::vector<std::unique_ptr<MainEventDispatcher>> buses;
    return buses;
}
} // namespace

MainEventDispatcher& MainEventDispatcher::get_instance() {
    auto& bus = current();
    if (!bus) bus = std::make_unique<MainEventDispatcher>();
    return *bus;
}

bool MainEventDispatcher::hasInstance() {
    return current() != nullptr;
}

void MainEventDispatcher::reset() {
    auto& bus = current();
    if (bus && bus->_dispatchDepth > 0) retired().push_back(std::move(bus));
    bus.reset();
}

bool MainEventDispatcher::dispatchEvent(platform::Event& event) {
    ++_dispatchDepth;
    const bool result = platform::EventDispatcher::dispatchEvent(event);
    --_dispatchDepth;
    if (_dispatchDepth == 0 && current().get() != this) {
        auto& old = retired();
        auto it = std::find_if(old.begin(), old.end(), [this](const auto& b) { return b.get() == this; });
        if (it != old.end()) {
            // Freed after this call returns: the caller may still be inside our frames.
            static std::vector<std::unique_ptr<MainEventDispatcher>> graveyard;
            graveyard.clear();
            graveyard.push_back(std::move(*it));
            old.erase(it);
        }
    }
    return result;
}

} // namespace currentGame::events
