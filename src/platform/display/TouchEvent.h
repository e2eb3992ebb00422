#pragma once

#include "platform/Event.h"
#include "platform/KeyCodes.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { BEGAN, MOVED, ENDED, HOVER };

// Mouse and touch input, sent to the object under the finger and bubbling up its parents.
// Positions are in stage coordinates (800 x 480).
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    TouchEvent(TouchPhase phase, Point global, int touchId = 0)
        : Event(TOUCH, true), _phase(phase), _global(global), _touchId(touchId) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }

    TouchPhase phase() const { return _phase; }
    const Point& global() const { return _global; }
    int touchId() const { return _touchId; }
    // The position in the space of `object`.
    Point getLocation(const DisplayObject& object) const;

private:
    TouchPhase _phase;
    Point _global;
    int _touchId;
};

// A key press or release of the window, with its key code (KeyCode).
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    KeyboardEvent(const char* type, int keyCode) : Event(type), _keyCode(keyCode) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }
    int keyCode() const { return _keyCode; }

private:
    int _keyCode;
};

} // namespace platform
