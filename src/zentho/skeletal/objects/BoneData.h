#pragma once

#include "zentho/skeletal/objects/BoneTransform.h"

#include <string>
#include <vector>

namespace zentho::skeletal::objects {

// One bone of an armature: its parent's name (empty for a root), its bind pose relative to the
// parent, and the display shown in each of its slots.
class BoneData {
public:
    const std::string& parent() const { return _parent; }
    void setParent(std::string parent) { _parent = std::move(parent); }
    const std::vector<std::string>& displayNames() const { return _displayNames; }
    // An empty name keeps the slot's place but leaves the slot empty.
    void addDisplayName(std::string name) { _displayNames.push_back(std::move(name)); }

    BoneTransform node;

private:
    std::string _parent;
    std::vector<std::string> _displayNames;
};

} // namespace zentho::skeletal::objects
