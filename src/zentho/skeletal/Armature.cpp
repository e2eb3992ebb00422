/*
 * Runs a skeleton held in two lists: the root bones, from which transforms are computed down the
 * tree, and a flat list of the bones, sorted by depth for drawing. Advancing time steps the nested
 * armatures first, then the animation, then the transforms, and rebuilds the drawing order if
 * bones changed. Event listeners may dispose the armature in the middle of this, so these steps
 * hold a strong reference and test the disposed flag after calls that can run them.
 */
#include "zentho/skeletal/Armature.h"

#include "zentho/skeletal/events/ArmatureEvent.h"

#include <algorithm>

namespace zentho::skeletal {

Armature::Armature(std::shared_ptr<platform::Sprite> display)
    : _display(std::move(display)), _animation(std::make_unique<animation::Animation>(*this)) {}

Armature::~Armature() = default;

Bone* Armature::getBone(const std::string& boneName) const {
    if (boneName.empty()) return nullptr;
    // When names repeat, the winner can change, because updateBonesZ reorders this list.
    for (const auto& bone : _boneDepthList)
        if (bone->name == boneName) return bone.get();
    return nullptr;
}

void Armature::addBone(const BonePtr& bone, const std::string& parentName) {
    if (!bone || _disposed) return;
    if (Bone* parent = getBone(parentName)) {
        // addChild calls back into addToBones of this armature, so the bone gets listed on this
        // path too.
        parent->addChild(bone);
    } else {
        // A bone still held by an old parent would be updated twice, as its child and as a root
        // here.
        bone->removeFromParent();
        addToBones(bone, true);
    }
}

void Armature::addToBones(const BonePtr& bone, bool asRoot) {
    Bone::structureChanged();
    // The lookups make a repeated call harmless: a listed bone is not entered twice, only its
    // place among the roots may change.
    if (std::find(_boneDepthList.begin(), _boneDepthList.end(), bone) == _boneDepthList.end())
        _boneDepthList.push_back(bone);
    auto root = std::find(_rootBoneList.begin(), _rootBoneList.end(), bone);
    if (asRoot) {
        if (root == _rootBoneList.end()) _rootBoneList.push_back(bone);
    } else if (root != _rootBoneList.end()) {
        _rootBoneList.erase(root);
    }
    bone->_armature = this;
    bone->_displayBridge->addDisplay(_display.get(), bone->global.z);
    for (std::size_t i = 0; i < bone->_children.size(); ++i) {
        const BonePtr child = bone->_children[i];
        // Descendants are not roots, since their parent's update already reaches them.
        addToBones(child, false);
    }
    _bonesIndexChanged = true;
}

void Armature::removeFromBones(Bone* bone) {
    // The erasures below may drop the last other owner, so this reference keeps the bone usable to
    // the end. The bone must be owned by a shared_ptr, or shared_from_this throws.
    const BonePtr keep = bone ? bone->shared_from_this() : nullptr;
    if (!keep) return;
    Bone::structureChanged();
    std::erase(_boneDepthList, keep);
    std::erase(_rootBoneList, keep);
    bone->_armature = nullptr;
    bone->_displayBridge->removeDisplay();
    for (std::size_t i = 0; i < bone->_children.size(); ++i) {
        const BonePtr child = bone->_children[i];
        removeFromBones(child.get());
    }
    _bonesIndexChanged = true;
}

void Armature::update(bool forceZOrder) {
    if (_disposed) return;
    const auto keep = weak_from_this().lock(); // its bones live while it does
    for (std::size_t i = 0; i < _rootBoneList.size(); ++i) {
        _rootBoneList[i]->update();
        if (_disposed) return;
    }
    if (_bonesIndexChanged || forceZOrder) updateBonesZ();
}

void Armature::updateBonesZ() {
    if (_disposed) return;
    // Stable, so bones of equal depth keep their order: depths 2, 0, 2 become 0, 2, 2 with the two
    // 2s as they stood.
    std::stable_sort(_boneDepthList.begin(), _boneDepthList.end(),
                     [](const BonePtr& l, const BonePtr& r) { return l->global.z < r->global.z; });
    _display->removeChildren();
    for (const auto& bone : _boneDepthList)
        if (bone->_isOnStage) bone->_displayBridge->addDisplay(_display.get(), -1);
    // Cleared before the event goes out, so a listener that marks the order as changed again is
    // not overruled.
    _bonesIndexChanged = false;
    if (hasEventListener(events::ArmatureEvent::Z_ORDER_UPDATED)) {
        const auto keep = weak_from_this().lock();
        events::ArmatureEvent event(events::ArmatureEvent::Z_ORDER_UPDATED);
        dispatchEvent(event);
    }
}

void Armature::advanceTime(double seconds) {
    if (_disposed) return;
    const auto keep = weak_from_this().lock();
    // Goes by index and reads the size each round, because a nested armature's listeners may add
    // or remove bones meanwhile.
    for (std::size_t i = 0; i < _boneDepthList.size(); ++i) {
        const Bone& bone = *_boneDepthList[i];
        if (!bone._isOnStage) continue;
        // The nested armature keeps itself while it advances; nothing here touches the bone after.
        if (Armature* nested = bone.nestedArmature()) nested->advanceTime(seconds);
        if (_disposed) return;
    }
    _animation->advanceTime(seconds);
    if (_disposed) return;
    update();
}

void Armature::dispose() {
    if (_disposed) return;
    // Set before any bone is released, so a nested call of dispose, update or advanceTime returns
    // at once.
    _disposed = true;
    Bone::structureChanged();
    const auto keep = weak_from_this().lock();
    auto roots = std::move(_rootBoneList);
    _rootBoneList.clear();
    for (auto& bone : roots)
        bone->dispose();
    _boneDepthList.clear();
    _animation->dispose();
}

} // namespace zentho::skeletal
