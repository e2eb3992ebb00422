#pragma once

#include "currentGame/idle/UpgradeMode.h"
#include "currentGame/idle/events/IdleEvent.h"

namespace currentGame::idle::events {

// A building of the human member has become affordable; carries its upgrade quote.
class IdleUpgradeEvent : public IdleEvent {
public:
    IdleUpgradeEvent(std::string type, std::string id, Quote upgradeCost)
        : IdleEvent(std::move(type), std::move(id)), upgradeCost(upgradeCost) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<IdleUpgradeEvent>(*this);
    }

    Quote upgradeCost;
};

} // namespace currentGame::idle::events
