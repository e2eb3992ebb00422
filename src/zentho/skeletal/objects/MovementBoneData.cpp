/*
 * Supplies the shared empty track and normalizes a track's timing: a delay of 0.25 is kept as
 * 0.75, one of -0.25 as 0.25.
 */
#include "zentho/skeletal/objects/MovementBoneData.h"

namespace zentho::skeletal::objects {

const std::shared_ptr<MovementBoneData>& MovementBoneData::HIDE_DATA() {
    static const std::shared_ptr<MovementBoneData> hide = std::make_shared<MovementBoneData>();
    return hide;
}

void MovementBoneData::setValues(double scale_, double delay_) {
    scale = scale_ > 0 ? scale_ : 1;
    delay = delay_ > 0 ? 1 - delay_ : -delay_;
}

} // namespace zentho::skeletal::objects
