/*
 * Finds the effect's unit through its cell at call time, not at creation.
 */
#include "currentGame/ui/events/SfxEvent.h"

#include "graph/Center.h"

namespace currentGame::ui::events {

mapElements::units::Unit* SfxEvent::targetUnit() const {
    return targetNode ? targetNode->content : nullptr;
}

} // namespace currentGame::ui::events
