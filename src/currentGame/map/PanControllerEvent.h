#pragma once

#include "platform/Event.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace currentGame::map {

// A request, on the event bus, for the battle camera to glide to a map point.
class PanControllerEvent : public platform::Event {
public:
    static constexpr const char* GOTO = "PanControllerEvent::GOTO";

    PanControllerEvent(std::string type, std::optional<platform::Point> point)
        : Event(std::move(type)), point(point) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<PanControllerEvent>(*this);
    }

    std::optional<platform::Point> point; // none: nowhere to go
};

} // namespace currentGame::map
