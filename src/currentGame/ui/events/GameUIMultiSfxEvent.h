/*
 * Asks for target markers to be shown or hidden, with the units and cells concerned held as two
 * separate lists.
 */
#pragma once

#include "currentGame/events/ModelRefs.h"
#include "currentGame/ui/events/EventData.h"
#include "platform/Event.h"

#include <vector>

namespace currentGame::ui::events {

// Target markers over several units at once.
class GameUIMultiSfxEvent : public platform::Event {
public:
    static constexpr const char* SHOW_TARGETS = "GameUIMultiSfxEvent::SHOW_TARGETS";
    static constexpr const char* HIDE_TARGETS = "GameUIMultiSfxEvent::HIDE_TARGETS";

    // Both lists may stay empty, and their lengths are not compared, so a reader must not assume
    // that units[i] stands on centers[i].
    explicit GameUIMultiSfxEvent(std::string type, std::vector<mapElements::units::Unit*> units = {},
                                 std::vector<graph::Center*> centers = {}, bool bubbles = false,
                                 EventData data = {})
        : Event(std::move(type), bubbles), units(std::move(units)), centers(std::move(centers)),
          data(std::move(data)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<GameUIMultiSfxEvent>(*this);
    }

    // Plain pointers: neither the event nor its clone keeps a unit alive, and both point at the
    // same units.
    std::vector<mapElements::units::Unit*> units;
    std::vector<graph::Center*> centers;
    EventData data;
};

} // namespace currentGame::ui::events
