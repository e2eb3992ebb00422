/*
 * Switches a training slot between busy and idle, setting every field each time so that nothing of
 * the previous training remains.
 */
#include "currentGame/idle/status/IdleProductionSpot.h"

namespace currentGame::idle::status {

void IdleProductionSpot::start(const std::string& productId, double time, const std::string& factoryId) {
    id = productId;
    leftTime = time;
    factory = factoryId;
    idle = false;
    invalidated = true;
}

void IdleProductionSpot::stop() {
    id.reset();
    factory.reset();
    leftTime = 0;
    idle = true;
    invalidated = true;
}

} // namespace currentGame::idle::status
