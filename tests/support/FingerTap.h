#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

#include <gtest/gtest.h>

namespace testsupport {

// A finger's tap on a stage point: the touch begins and ends on whatever the display tree's hit
// test finds there, as the touch processor delivers it.
inline void fingerTap(platform::DisplayObjectContainer& root, platform::Point at) {
    auto target = root.hitTest(at);
    ASSERT_NE(target, nullptr) << "nothing takes a tap at " << at.x << "," << at.y;
    platform::TouchEvent began(platform::TouchPhase::BEGAN, at), ended(platform::TouchPhase::ENDED, at);
    target->dispatchEvent(began);
    target->dispatchEvent(ended);
}

} // namespace testsupport
