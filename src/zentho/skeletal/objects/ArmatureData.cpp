/*
 * Orders an armature's bones by depth in the parent tree and then by z, and detects parent chains
 * that never end.
 */
#include "zentho/skeletal/objects/ArmatureData.h"

#include <algorithm>
#include <cstdint>

namespace zentho::skeletal::objects {

void ArmatureData::updateBoneList() {
    const auto& names = _boneDataList.dataNames();
    if (names.empty()) return;
    struct Entry {
        std::int64_t level;
        std::string name;
    };
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const auto& name : names) {
        const BoneData* bone = getBoneData(name);
        std::int64_t depth = 0, triangle = 0;
        // Bounded by the bone count so a cycle (refused by the reader) cannot hang here.
        for (const BoneData* b = bone; b && depth < static_cast<std::int64_t>(names.size());
             b = b->parent().empty() ? nullptr : getBoneData(b->parent())) {
            ++depth;
            // Sums 1, 2, 3 and so on, giving 1 for a root, 3 for its child and 6 for a grandchild.
            // A child with z 5 gets level 3005, behind a root's 1005.
            triangle += depth;
        }
        entries.push_back({bone->node.z + 1000 * triangle, name});
    }
    // Stable, so bones of equal level keep their previous order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& l, const Entry& r) { return l.level < r.level; });
    std::vector<std::string> ordered;
    ordered.reserve(entries.size());
    for (auto& e : entries)
        ordered.push_back(std::move(e.name));
    _boneDataList.setDataNames(std::move(ordered));
}

std::string ArmatureData::findParentCycle() const {
    const auto& names = _boneDataList.dataNames();
    for (const auto& name : names) {
        std::size_t steps = 0;
        for (const BoneData* b = getBoneData(name); b && !b->parent().empty();) {
            // The step limit catches chains that enter a cycle without returning to `name`: with A
            // under B, and B and C under each other, A is returned.
            if (b->parent() == name || ++steps > names.size()) return name;
            b = getBoneData(b->parent());
        }
    }
    return {};
}

} // namespace zentho::skeletal::objects
