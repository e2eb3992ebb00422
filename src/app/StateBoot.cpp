/*
 * Program time alone ends the wait, whatever the prefetch has finished: an `init` at 250 ms sets
 * the mark to 1250, and an `update` at exactly 1250 still continues, because the comparison
 * includes the mark.
 */
#include "app/StateBoot.h"

#include "app/StateInitAssets.h"
#include "platform/Services.h"
#include "zentho/gamestate/GameStateManager.h"

#include <memory>

namespace app {

void StateBoot::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    State::init(std::move(container));
    zentho::gamestate::GameStateManager::get_instance().load();
    // The pictures decode while the stage stays black.
    StateInitAssets::prefetch();
    _waitUntilTime = platform::Services::clock().programMs() + 1000;
}

int StateBoot::update() {
    if (platform::Services::clock().programMs() <= _waitUntilTime) return CONTINUE;
    set_nextState(std::make_shared<StateInitAssets>());
    return NEXT_AND_DESTROY;
}

} // namespace app
