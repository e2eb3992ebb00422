/*
 * Carries the id of the conquered province to listeners of the event.
 */
#pragma once

#include "platform/Event.h"

#include <string>

namespace currentGame::ai::strategic {

// The attacker of a simulated battle took the province.
class ProvinceConqueredEvent : public platform::Event {
public:
    // The same text as the constant in the campaign AIDirector; change both together.
    static constexpr const char* EVENT_PROVINCE_CONQUERED = "AIDirector::EVENT_PROVINCE_CONQUERED";

    explicit ProvinceConqueredEvent(std::string provinceId, bool bubbles = false, bool cancelable = false)
        : Event(EVENT_PROVINCE_CONQUERED, bubbles, cancelable), provinceId(std::move(provinceId)) {}
    // Copies through the derived type, so provinceId survives when the event is handled as a
    // platform::Event.
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<ProvinceConqueredEvent>(*this);
    }

    std::string provinceId;
};

} // namespace currentGame::ai::strategic
