#pragma once

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <map>
#include <memory>

namespace platform {

// Turns pointer input in stage coordinates into touch events on the hit object. A touch keeps the
// target it began on until it ends, wherever it moves; hovering goes to whatever is under the mouse.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    void began(int touchId, Point stagePoint);
    void moved(int touchId, Point stagePoint);
    void ended(int touchId, Point stagePoint);
    void hover(Point stagePoint);
    // Ends every open touch where it last was (the window lost the focus mid-touch).
    void cancelAll();
    bool isDown(int touchId) const { return _touches.count(touchId) != 0; }

private:
    struct Touch {
        std::weak_ptr<DisplayObject> target;
        Point last;
    };
    void send(const DisplayObjectPtr& target, TouchPhase phase, Point point, int touchId);
    DisplayObjectPtr targetOf(const Touch& touch);

    Stage& _stage;
    std::map<int, Touch> _touches;
};

} // namespace platform
