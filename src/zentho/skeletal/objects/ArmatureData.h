#pragma once

#include "zentho/skeletal/objects/BoneData.h"
#include "zentho/skeletal/objects/DataList.h"

#include <string>
#include <vector>

namespace zentho::skeletal::objects {

// The bones of one armature, their names in build order once read.
class ArmatureData {
public:
    std::vector<std::string> boneNames() const { return _boneDataList.dataNames(); }
    BoneData* getBoneData(const std::string& name) const { return _boneDataList.getData(name); }
    void addBoneData(std::shared_ptr<BoneData> bone, const std::string& name) {
        _boneDataList.addData(std::move(bone), name);
    }
    std::size_t boneCount() const { return _boneDataList.size(); }

    // Sorts the bones so that (for depths below 1000) every parent comes before its children.
    void updateBoneList();
    // The first bone whose parent chain comes back to itself, or empty.
    std::string findParentCycle() const;

private:
    DataList<BoneData> _boneDataList;
};

} // namespace zentho::skeletal::objects
