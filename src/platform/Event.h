#pragma once

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

// A dispatched event. Subclasses carry payloads; `clone` copies the payload too.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    // The dispatcher the event was sent from, and the one whose listeners run now (differs while bubbling).
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    void stopPropagation() { _stopped = true; }
    bool isPropagationStopped() const { return _stopped; }
    void preventDefault() {
        if (_cancelable) _defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    friend class EventDispatcher;
    std::string _type;
    bool _bubbles;
    bool _cancelable;
    bool _stopped = false;
    bool _defaultPrevented = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

} // namespace platform
