/*
 * Keeps what is read from one skeleton file in three lists keyed by name. An armature and its
 * animation share one name, so the same key finds both, while display names are shared by all
 * armatures. The getters return pointers whose records the lists own, null for an unknown name;
 * the list accessors let the reader add, update and remove records.
 */
#pragma once

#include "zentho/skeletal/objects/AnimationData.h"
#include "zentho/skeletal/objects/ArmatureData.h"
#include "zentho/skeletal/objects/DataList.h"
#include "zentho/skeletal/objects/DisplayData.h"

#include <cstdint>
#include <string>

namespace zentho::skeletal::objects {

// Everything one skeleton file describes. Read once, then only read.
class SkeletonData {
public:
    std::string name;
    // Divides frame counts into seconds while reading, so the parser returns no skeleton where it
    // is 0 or less.
    std::int32_t frameRate = 0;

    ArmatureData* getArmatureData(const std::string& armatureName) const {
        return _armatureDataList.getData(armatureName);
    }
    AnimationData* getAnimationData(const std::string& armatureName) const {
        return _animationDataList.getData(armatureName);
    }
    DisplayData* getDisplayData(const std::string& displayName) const {
        return _displayDataList.getData(displayName);
    }
    DataList<ArmatureData>& armatureDataList() { return _armatureDataList; }
    const DataList<ArmatureData>& armatureDataList() const { return _armatureDataList; }
    DataList<AnimationData>& animationDataList() { return _animationDataList; }
    const DataList<AnimationData>& animationDataList() const { return _animationDataList; }
    DataList<DisplayData>& displayDataList() { return _displayDataList; }
    const DataList<DisplayData>& displayDataList() const { return _displayDataList; }

private:
    DataList<ArmatureData> _armatureDataList;
    DataList<AnimationData> _animationDataList;
    DataList<DisplayData> _displayDataList;
};

} // namespace zentho::skeletal::objects
