#pragma once

#include "currentGame/events/ModelRefs.h"
#include "currentGame/ui/events/EventData.h"
#include "platform/Event.h"

namespace currentGame::ui::events {

// An effect over one unit; its type keeps the prefix the HUD has always listened for.
class GameUISfxEvent : public platform::Event {
public:
    static constexpr const char* EXPLOSION = "GameUIShowSfxEvent::EXPLOSION";

    explicit GameUISfxEvent(std::string type, mapElements::units::Unit* unit = nullptr,
                            graph::Center* center = nullptr, bool bubbles = false, EventData data = {})
        : Event(std::move(type), bubbles), unit(unit), center(center), data(std::move(data)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<GameUISfxEvent>(*this);
    }

    mapElements::units::Unit* unit;
    graph::Center* center;
    EventData data;
};

} // namespace currentGame::ui::events
