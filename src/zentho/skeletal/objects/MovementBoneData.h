#pragma once

#include "zentho/skeletal/objects/FrameData.h"

#include <memory>
#include <vector>

namespace zentho::skeletal::objects {

// The keyframe track of one bone in one movement.
class MovementBoneData {
public:
    // The one empty track given to every bone that a movement leaves out; starting it hides the bone.
    static const std::shared_ptr<MovementBoneData>& HIDE_DATA();

    // A scale of 0 or less (or NaN) plays at 1; a delay d > 0 is kept as 1 - d, others as -d.
    void setValues(double scale = 1, double delay = 0);

    double scale = 1;
    double delay = 0;
    std::vector<FrameData> frameList;
};

} // namespace zentho::skeletal::objects
