#pragma once

#include "currentGame/idle/status/IdleBuldingStatus.h"

#include <limits>
#include <optional>
#include <string>

namespace currentGame::idle::status {

// One slot of a member's training queue.
class IdleProductionSpot {
public:
    static constexpr const char* CLASS_NAME = "currentGame.idle.status.IdleProductionSpot";

    IdleProductionSpot() = default;
    explicit IdleProductionSpot(Unserialized)
        : leftTime(std::numeric_limits<double>::quiet_NaN()), idle(false), invalidated(false) {}

    void start(const std::string& productId, double time, const std::string& factoryId);
    void stop();

    template <class Visitor> void visitFields(Visitor&& visit) { visitAll(*this, visit); }
    template <class Visitor> void visitFields(Visitor&& visit) const { visitAll(*this, visit); }

    std::optional<std::string> id;      // the product in training; none while idle
    std::optional<std::string> factory; // the factory that trains it
    double leftTime = 0;                // time units
    bool idle = true;
    bool invalidated = true; // change mark for a view of the queue; nothing clears it

private:
    template <class Self, class Visitor> static void visitAll(Self& self, Visitor& visit) {
        visit("id", self.id);
        visit("factory", self.factory);
        visit("leftTime", self.leftTime);
        visit("idle", self.idle);
        visit("invalidated", self.invalidated);
    }
};

} // namespace currentGame::idle::status
