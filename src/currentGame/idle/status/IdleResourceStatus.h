#pragma once

#include "currentGame/idle/status/IdleBuldingStatus.h"

#include <limits>

namespace currentGame::idle::status {

// The stock of one resource kind of one member: money, or a number of units.
class IdleResourceStatus {
public:
    static constexpr const char* CLASS_NAME = "currentGame.idle.status.IdleResourceStatus";

    IdleResourceStatus() = default;
    explicit IdleResourceStatus(Unserialized) : owned(std::numeric_limits<double>::quiet_NaN()) {}

    template <class Visitor> void visitFields(Visitor&& visit) { visitAll(*this, visit); }
    template <class Visitor> void visitFields(Visitor&& visit) const { visitAll(*this, visit); }

    double owned = 0;
    bool canTrain = false; // never cleared once set
    bool canBuy = false;

private:
    template <class Self, class Visitor> static void visitAll(Self& self, Visitor& visit) {
        visit("owned", self.owned);
        visit("canTrain", self.canTrain);
        visit("canBuy", self.canBuy);
    }
};

} // namespace currentGame::idle::status
