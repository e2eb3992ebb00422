/*
 * Carries the tooltip's requests as type strings with an optional extra value; the chosen type
 * alone tells which tab or view is meant.
 */
#pragma once

#include "currentGame/ui/events/EventData.h"
#include "platform/Event.h"

namespace currentGame::ui::events {

// A request of the campaign map's tooltip to open the castle management, on one of its tabs.
class UIFlowEvent : public platform::Event {
public:
    // The strings begin with "UIEvent::", not with the class name, so compare with these constants
    // and do not build a type from the class name.
    static constexpr const char* EVENT_SHOW_INFRASTRUCTURE_TAB = "UIEvent::EVENT_SHOW_INFRASTRUCTURE_TAB";
    static constexpr const char* EVENT_SHOW_FACTORY_TAB = "UIEvent::EVENT_SHOW_FACTORY_TAB";
    static constexpr const char* EVENT_SHOW_ARMY_TAB = "UIEvent::EVENT_SHOW_ARMY_TAB";
    static constexpr const char* EVENT_SHOW_TRAIN_TAB = "UIEvent::EVENT_SHOW_TRAIN_TAB";
    static constexpr const char* EVENT_SHOW_IDLE_TECH_TREE = "UIEvent::EVENT_SHOW_IDLE_TECH_TREE";
    // Unlike its neighbours, this type asks for something to be hidden.
    static constexpr const char* EVENT_HIDE_PROVINCE_DETAILS = "UIEvent::EVENT_HIDE_PROVINCE_DETAILS";

    explicit UIFlowEvent(std::string type, bool bubbles = false, EventData data = {})
        : Event(std::move(type), bubbles), data(std::move(data)) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<UIFlowEvent>(*this); }

    EventData data;
};

} // namespace currentGame::ui::events
