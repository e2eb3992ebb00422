/*
 * Finds the object under a stage point, giving the stage itself outside its bounds or when nothing
 * is hit.
 */
#include "platform/display/Stage.h"

namespace platform {

DisplayObjectPtr Stage::hitTestStage(const Point& point) {
    if (point.x < 0 || point.y < 0 || point.x >= _width || point.y >= _height) return shared_from_this();
    if (auto hit = DisplayObjectContainer::hitTest(point)) return hit;
    return shared_from_this();
}

} // namespace platform
