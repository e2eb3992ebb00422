#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <memory>

namespace currentGame::tutorial {

// Guides a new game. Its view goes into the container given to `init` (the root, above every screen).
class TutorialManager {
public:
    static TutorialManager& get_instance();
    static void reset();

    // Remembers the container for the view; the container outlives the tutorial's use of it.
    void init(const std::shared_ptr<platform::DisplayObjectContainer>& parent);
    std::shared_ptr<platform::DisplayObjectContainer> parent() const { return _parent.lock(); }

private:
    std::weak_ptr<platform::DisplayObjectContainer> _parent;
};

} // namespace currentGame::tutorial
