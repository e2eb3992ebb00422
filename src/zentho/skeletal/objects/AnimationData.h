#pragma once

#include "zentho/skeletal/objects/DataList.h"
#include "zentho/skeletal/objects/MovementData.h"

#include <string>
#include <vector>

namespace zentho::skeletal::objects {

// The movements of one armature in document order; the first is what a plain play starts.
class AnimationData {
public:
    std::vector<std::string> movementList() const { return _movementDataList.dataNames(); }
    const std::vector<std::string>& movementNames() const { return _movementDataList.dataNames(); }
    MovementData* getMovementData(const std::string& name) const { return _movementDataList.getData(name); }
    void addMovementData(std::shared_ptr<MovementData> movement, const std::string& name) {
        _movementDataList.addData(std::move(movement), name);
    }

private:
    DataList<MovementData> _movementDataList;
};

} // namespace zentho::skeletal::objects
