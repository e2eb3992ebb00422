#pragma once

#include "zentho/skeletal/objects/DataList.h"
#include "zentho/skeletal/objects/MovementBoneData.h"
#include "zentho/skeletal/objects/MovementFrameData.h"

#include <limits>
#include <string>
#include <vector>

namespace zentho::skeletal::objects {

// One movement: its timing, a track for every bone of its armature and its movement-level frames.
class MovementData {
public:
    // The bone's own track or the shared hide track; null for a name that is not a bone of the armature.
    MovementBoneData* getMovementBoneData(const std::string& boneName) const {
        return _movementBoneDataList.getData(boneName);
    }
    DataList<MovementBoneData>& movementBoneDataList() { return _movementBoneDataList; }
    const DataList<MovementBoneData>& movementBoneDataList() const { return _movementBoneDataList; }
    std::vector<MovementFrameData>& movementFrameList() { return _movementFrameList; }
    const std::vector<MovementFrameData>& movementFrameList() const { return _movementFrameList; }

    double duration = 0;      // raw duration: the keyframe timeline's length
    double durationTo = 0;    // blend-in time
    double durationTween = 0; // body length
    bool loop = false;
    double tweenEasing = std::numeric_limits<double>::quiet_NaN();

private:
    DataList<MovementBoneData> _movementBoneDataList;
    std::vector<MovementFrameData> _movementFrameList;
};

} // namespace zentho::skeletal::objects
