/*
 * Tracks open touches by id and dispatches their phases to the object hit at the start. The map
 * holds targets weakly, so an open touch does not keep a display object alive.
 */
#include "platform/TouchProcessor.h"

namespace platform {

void TouchProcessor::send(const DisplayObjectPtr& target, TouchPhase phase, Point point, int touchId) {
    if (!target) return;
    TouchEvent event(phase, point, touchId);
    target->dispatchEvent(event);
}

DisplayObjectPtr TouchProcessor::targetOf(const Touch& touch) {
    // A target freed meanwhile hands the rest of its touch to the stage.
    if (auto held = touch.target.lock()) return held;
    return _stage.shared_from_this();
}

void TouchProcessor::began(int touchId, Point stagePoint) {
    // An id that is still down is closed first, at the new point, so its old target gets an ENDED
    // before the new BEGAN.
    if (_touches.count(touchId)) ended(touchId, stagePoint);
    auto target = _stage.hitTestStage(stagePoint);
    _touches[touchId] = Touch{target, stagePoint};
    send(target, TouchPhase::BEGAN, stagePoint, touchId);
}

void TouchProcessor::moved(int touchId, Point stagePoint) {
    auto it = _touches.find(touchId);
    if (it == _touches.end()) return;
    it->second.last = stagePoint;
    send(targetOf(it->second), TouchPhase::MOVED, stagePoint, touchId);
}

void TouchProcessor::ended(int touchId, Point stagePoint) {
    auto it = _touches.find(touchId);
    if (it == _touches.end()) return;
    auto target = targetOf(it->second);
    // Erased before dispatching, so a listener that calls back in finds the touch already closed.
    _touches.erase(it);
    send(target, TouchPhase::ENDED, stagePoint, touchId);
}

void TouchProcessor::hover(Point stagePoint) {
    send(_stage.hitTestStage(stagePoint), TouchPhase::HOVER, stagePoint, 0);
}

void TouchProcessor::cancelAll() {
    while (!_touches.empty()) {
        // Starts from begin() each time because ended erases the entry and its listeners may
        // change the map.
        const auto it = _touches.begin();
        ended(it->first, it->second.last);
    }
}

} // namespace platform
