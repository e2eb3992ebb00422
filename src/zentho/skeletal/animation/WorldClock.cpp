/*
 * Steps a list of animatables by a given or measured time while letting their handlers change that
 * list. Each walk registers the address of its position in `_cursors`; removal and clearing
 * correct these positions, so walks nested inside one another stay valid.
 */
#include "zentho/skeletal/animation/WorldClock.h"

#include "platform/Services.h"

#include <algorithm>

namespace zentho::skeletal::animation {

WorldClock::WorldClock() : _time(platform::Services::clock().programMs()) {}

WorldClock& WorldClock::clock() {
    static WorldClock instance;
    return instance;
}

void WorldClock::reset() {
    WorldClock& c = clock();
    c.clear();
    c._time = platform::Services::clock().programMs();
}

void WorldClock::add(std::shared_ptr<IAnimatable> animatable) {
    if (!animatable || contains(animatable.get())) return;
    _animatableList.push_back(std::move(animatable));
}

void WorldClock::remove(const IAnimatable* animatable) {
    auto it = std::find_if(_animatableList.begin(), _animatableList.end(),
                           [&](const auto& a) { return a.get() == animatable; });
    if (it == _animatableList.end()) return;
    const auto pos = static_cast<std::size_t>(it - _animatableList.begin());
    _animatableList.erase(it);
    // A walk advancing entry 2 has its cursor at 3: removing entry 1 or 2 makes it 2, the old
    // entry 3; removing entry 3 needs no change.
    for (std::size_t* cursor : _cursors)
        if (pos < *cursor) --*cursor;
}

bool WorldClock::contains(const IAnimatable* animatable) const {
    if (!animatable) return false;
    return std::any_of(_animatableList.begin(), _animatableList.end(),
                       [&](const auto& a) { return a.get() == animatable; });
}

void WorldClock::clear() {
    _animatableList.clear();
    for (std::size_t* cursor : _cursors)
        *cursor = 0;
}

void WorldClock::advanceTime(double seconds) {
    if (seconds < 0) {
        const double now = platform::Services::clock().programMs();
        seconds = (now - _time) / 1000.0;
        // Stored even when the list is empty, so idle time is not charged to whatever is added
        // later. Explicit steps leave `_time` alone.
        _time = now;
    }
    if (_animatableList.empty()) return;

    std::size_t cursor = 0;
    // Unregisters the local cursor on every exit, exceptions included; otherwise a later removal
    // would write through a dangling pointer.
    struct CursorGuard {
        std::vector<std::size_t*>& cursors;
        std::size_t* cursor;
        ~CursorGuard() { cursors.erase(std::find(cursors.begin(), cursors.end(), cursor)); }
    } guard{_cursors, &cursor};
    _cursors.push_back(&cursor);
    while (cursor < _animatableList.size()) {
        // Held for the length of its advance even if a handler takes it off the list.
        std::shared_ptr<IAnimatable> current = _animatableList[cursor];
        // Moved on before the call, so that a removal made by the handler adjusts the position of
        // the next entry.
        ++cursor;
        current->advanceTime(seconds);
    }
}

} // namespace zentho::skeletal::animation
