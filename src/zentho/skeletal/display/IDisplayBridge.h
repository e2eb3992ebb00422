#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"
#include "zentho/skeletal/objects/BoneTransform.h"

namespace zentho::skeletal::display {

// How a bone's pose, colour and visibility reach its object in the display tree.
class IDisplayBridge {
public:
    virtual ~IDisplayBridge() = default;
    // `matrix` is the bone's own; the bridge may shift it by the pivot in place.
    virtual void update(platform::Matrix& matrix, const objects::BoneTransform& transform,
                        const platform::ColorTransform* color, bool visible) = 0;
    virtual platform::DisplayObjectPtr set_display(platform::DisplayObjectPtr display) = 0;
    virtual void removeDisplay() = 0;
    virtual const platform::DisplayObjectPtr& get_display() const = 0;
    virtual void addDisplay(platform::DisplayObjectContainer* container, int index = -1) = 0;
};

} // namespace zentho::skeletal::display
