#include "platform/FrameClock.h"

#include <algorithm>

namespace platform {

void FrameClock::add(const std::shared_ptr<FrameClient>& client) {
    if (client && !contains(client.get())) _clients.push_back(client);
}

void FrameClock::remove(const FrameClient* client) {
    std::erase_if(_clients, [&](const auto& w) {
        auto held = w.lock();
        return !held || held.get() == client;
    });
}

bool FrameClock::contains(const FrameClient* client) const {
    return std::any_of(_clients.begin(), _clients.end(), [&](const auto& w) {
        auto held = w.lock();
        return held && held.get() == client;
    });
}

void FrameClock::advanceTime(double seconds) {
    std::erase_if(_clients, [](const auto& w) { return w.expired(); });
    // Snapshot held alive: a client may add or remove clients while it runs; one added starts next frame.
    std::vector<std::shared_ptr<FrameClient>> clients;
    for (const auto& w : _clients)
        if (auto held = w.lock()) clients.push_back(std::move(held));
    for (const auto& c : clients)
        // One removed by an earlier client in this frame (its owner was destroyed) is not run.
        if (contains(c.get())) c->advanceTime(seconds);
}

} // namespace platform
