#include "app/StateBoot.h"

#include "platform/Services.h"
#include "zentho/gamestate/GameStateManager.h"

namespace app {

void StateBoot::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    State::init(std::move(container));
    zentho::gamestate::GameStateManager::get_instance().load();
    _waitUntilTime = platform::Services::clock().programMs() + 1000;
}

int StateBoot::update() {
    // The asset-loading state takes over here once it exists; until then the boot screen stays.
    return CONTINUE;
}

} // namespace app
