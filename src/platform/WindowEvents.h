#pragma once

#include "platform/EventDispatcher.h"

namespace platform {

// The window's size change, in window pixels.
class ResizeEvent : public Event {
public:
    ResizeEvent(int width, int height) : Event("resize"), _width(width), _height(height) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ResizeEvent>(*this); }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    int _width;
    int _height;
};

// The window's life-cycle and key events: the application sends them here, the state manager, the
// entry object and the battle camera listen. Listeners run in registration order, so the entry
// object, which registers first, fits the view port before any screen hears of a resize. Key events
// are KeyboardEvents with the key codes of KeyCode.
class WindowEvents {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    static EventDispatcher& dispatcher();
    // Drops every listener (tests start clean).
    static void reset();
};

} // namespace platform
