#pragma once

#include "platform/EventDispatcher.h"

#include <memory>

namespace currentGame::events {

// The game-wide event bus. Senders and listeners ask for the current bus at each use; building a
// battle screen replaces it with `reset`, which drops every listener registered before.
class MainEventDispatcher : public platform::EventDispatcher {
public:
    static MainEventDispatcher& get_instance();
    // Forgets the current bus. A dispatch under way on it finishes there; the bus is freed afterwards.
    static void reset();
    static bool hasInstance();

    bool dispatchEvent(platform::Event& event) override;

private:
    int _dispatchDepth = 0;
};

} // namespace currentGame::events
