#pragma once

#include "platform/Event.h"

#include <string>

namespace currentGame::mapElements::buildings {
class Building;
}

namespace currentGame::mapElements::buildings::events {

// A building of the map is announced to the battle registry, and registered by it.
class BuildingEvent : public platform::Event {
public:
    static constexpr const char* EVENT_ADD_BUILDING = "BuildingEvent::EVENT_ADD_BUILDING";
    static constexpr const char* EVENT_BUILDING_ADDED = "BuildingEvent::EVENT_BUILDING_ADDED";

    BuildingEvent(std::string type, Building* building, std::string owner, bool bubbles = false,
                  bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), building(building), owner(std::move(owner)) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<BuildingEvent>(*this); }

    Building* building;
    std::string owner; // the province owner's member id
};

} // namespace currentGame::mapElements::buildings::events
