#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"
#include "zentho/skeletal/animation/Tween.h"
#include "zentho/skeletal/display/IDisplayBridge.h"
#include "zentho/skeletal/objects/BoneTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zentho::skeletal {

class Armature;

// One bone of an armature: a pose composed from its bind pose, a caller's offset and the current
// movement's offset, shown through one of its display slots (a picture or a nested armature).
class Bone : public platform::EventDispatcher, public std::enable_shared_from_this<Bone> {
public:
    static constexpr const char* CYCLE_ERROR =
        "An Bone cannot be added as a child to itself or one of its children (or children's children, etc.)";

    explicit Bone(std::unique_ptr<display::IDisplayBridge> bridge);
    ~Bone() override;

    std::string name;
    objects::BoneTransform origin; // bind pose relative to the parent bone
    objects::BoneTransform node;   // an offset a caller may set
    objects::BoneTransform global; // composed pose in the armature's space

    void update();
    // Selects a slot; a negative index takes the display off stage.
    void changeDisplay(int index);
    // Shows a picture in the current slot; returns what the bridge shows.
    platform::DisplayObjectPtr set_display(platform::DisplayObjectPtr display);
    // Shows a nested armature (through its sprite) in the current slot.
    platform::DisplayObjectPtr setDisplayArmature(std::shared_ptr<Armature> armature);

    // Throws std::invalid_argument when the child is this bone or one of its ancestors.
    void addChild(const std::shared_ptr<Bone>& child);
    void removeChild(Bone* child);
    void removeFromParent();
    void setParent(Bone* parent);
    // Whether `bone` is this bone or one of its ancestors.
    bool contains(const Bone* bone) const;
    void dispose();

    platform::DisplayObjectPtr display() const { return _displayBridge->get_display(); }
    // The nested armature of the current slot, or null.
    std::shared_ptr<Armature> childArmature() const;
    // The same without taking a share of it, for the per-frame walks.
    Armature* nestedArmature() const {
        return _displayIndex >= 0 && static_cast<std::size_t>(_displayIndex) < _displayList.size()
                   ? _displayList[_displayIndex].armature.get()
                   : nullptr;
    }
    // Counts every change of any armature's bones, slots or lifetime (a bone added, removed or
    // disposed, a slot's content replaced). The per-frame walks hold no bone: after a call that
    // can run listeners they compare it and stop when it moved, as what they walk may be gone.
    static std::uint64_t structureChanges() { return _structureChanges; }
    Bone* parent() const { return _parent; }
    Armature* armature() const { return _armature; }
    const std::vector<std::shared_ptr<Bone>>& children() const { return _children; }
    display::IDisplayBridge& displayBridge() { return *_displayBridge; }
    animation::Tween& tween() { return _tween; }
    const platform::Matrix& globalTransformMatrix() const { return _globalTransformMatrix; }
    objects::BoneTransform& tweenNode() { return _tweenNode; }
    platform::ColorTransform& tweenColorTransform() { return _tweenColorTransform; }
    int displayIndex() const { return _displayIndex; }
    int slotCount() const { return static_cast<int>(_displayList.size()); }
    bool isOnStage() const { return _isOnStage; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

private:
    friend class Armature;
    struct DisplaySlot {
        platform::DisplayObjectPtr display;
        std::shared_ptr<Armature> armature;
    };
    platform::DisplayObjectPtr showSlot(DisplaySlot content);
    static void structureChanged() { ++_structureChanges; }
    static inline std::uint64_t _structureChanges = 0;

    objects::BoneTransform _tweenNode;
    platform::Matrix _globalTransformMatrix;
    platform::ColorTransform _tweenColorTransform;
    std::vector<DisplaySlot> _displayList;
    int _displayIndex = -1;
    bool _isOnStage = false;
    bool _visible = true;
    std::vector<std::shared_ptr<Bone>> _children;
    Bone* _parent = nullptr;
    Armature* _armature = nullptr;
    std::unique_ptr<display::IDisplayBridge> _displayBridge;
    animation::Tween _tween;
};

using BonePtr = std::shared_ptr<Bone>;

} // namespace zentho::skeletal
