/*
 * Places a bone by adding its origin, its node and its tween offset, applies the parent's
 * transform, and hands the result to a display bridge. Parents are computed before their children,
 * which read the finished matrix. The other methods keep the tree, the display slots and the
 * armature's lists in step. They report each structural change to a counter shared by all bones,
 * by which a running update notices that its bones may be gone and stops.
 */
#include "zentho/skeletal/Bone.h"

#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/utils/NumberScanner.h"
#include "zentho/skeletal/utils/TransformUtils.h"

#include <algorithm>
#include <stdexcept>

namespace zentho::skeletal {

Bone::Bone(std::unique_ptr<display::IDisplayBridge> bridge)
    : _displayBridge(std::move(bridge)), _tween(*this) {
    // Update adds up three scales, so starting at 1 here gives full size while the other two are
    // 0.
    origin.scaleX = origin.scaleY = 1;
}

Bone::~Bone() = default;

void Bone::update() {
    global.x = origin.x + node.x + _tweenNode.x;
    global.y = origin.y + node.y + _tweenNode.y;
    global.skewX = origin.skewX + node.skewX + _tweenNode.skewX;
    global.skewY = origin.skewY + node.skewY + _tweenNode.skewY;
    // Scales add: a tween scale holds the keyframe's scale minus the bind scale.
    global.scaleX = origin.scaleX + node.scaleX + _tweenNode.scaleX;
    // A bind scale of 1 and a keyframe scale of 1.2 leave 0.2 in the tween; with a node scale of 0
    // the sum is 1 + 0 + 0.2 = 1.2.
    global.scaleY = origin.scaleY + node.scaleY + _tweenNode.scaleY;
    global.pivotX = origin.pivotX + node.pivotX + _tweenNode.pivotX;
    global.pivotY = origin.pivotY + node.pivotY + _tweenNode.pivotY;
    global.z = utils::addWrapped(utils::addWrapped(origin.z, node.z), _tweenNode.z);

    if (_parent) {
        // Until here global holds values relative to the parent. The position goes through the
        // parent's matrix, while skews are added: 0.5 on the parent and 0.2 here give 0.7. The
        // scale fields and the depth are not inherited.
        const platform::Point p = _parent->_globalTransformMatrix.transformPoint(global.x, global.y);
        global.x = p.x;
        global.y = p.y;
        global.skewX += _parent->global.skewX;
        global.skewY += _parent->global.skewY;
    }
    utils::TransformUtils::nodeToMatrix(global, _globalTransformMatrix);

    // Only a nested armature's update runs others' code (its "zOrderUpdated" listeners); once the
    // bones changed under it, this bone may be gone, and the rest waits for the next update.
    const std::uint64_t before = _structureChanges;
    // The counter belongs to the class, so comparing it stays valid even if this bone was
    // destroyed during the call.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->update();
        if (_structureChanges != before) return;
    }
    if (Armature* nested = nestedArmature()) {
        nested->update();
        if (_structureChanges != before) return;
    }

    if (_displayBridge->get_display()) {
        const platform::ColorTransform* color =
            _tween.differentColorTransform() ? &_tweenColorTransform : nullptr;
        _displayBridge->update(_globalTransformMatrix, global, color, _visible);
    }
}

void Bone::changeDisplay(int index) {
    // Hiding leaves the index and the slots alone, so showing the same index again only has to put
    // the display back.
    if (index < 0) {
        if (_isOnStage) {
            _isOnStage = false;
            _displayBridge->removeDisplay();
        }
        return;
    }
    if (!_isOnStage) {
        _isOnStage = true;
        if (_armature) {
            _displayBridge->addDisplay(_armature->display().get(), global.z);
            _armature->setBonesIndexChanged();
        }
    }
    if (index != _displayIndex) {
        const int count = static_cast<int>(_displayList.size());
        // With three slots, index 5 becomes 2. With no slots the index stays as given and empty
        // content is shown.
        if (count > 0 && index >= count) index = count - 1;
        // Set before showSlot, which stores the content at this index. The content is a copy
        // because showSlot moves it back into the same slot.
        _displayIndex = index;
        DisplaySlot content = index < count ? _displayList[index] : DisplaySlot{};
        showSlot(std::move(content));
    }
}

platform::DisplayObjectPtr Bone::set_display(platform::DisplayObjectPtr display) {
    return showSlot({std::move(display), nullptr});
}

platform::DisplayObjectPtr Bone::setDisplayArmature(std::shared_ptr<Armature> armature) {
    return showSlot({nullptr, std::move(armature)});
}

platform::DisplayObjectPtr Bone::showSlot(DisplaySlot content) {
    platform::DisplayObjectPtr shown = content.armature ? content.armature->display() : content.display;
    // The same display is already up, so neither the slot nor the change counter is touched.
    if (shown && shown == _displayBridge->get_display()) return shown;
    structureChanged();
    // Only real content makes a slot, so an index from the data cannot grow a bone's slots.
    const bool empty = !content.display && !content.armature;
    const auto index = static_cast<std::size_t>(_displayIndex);
    // With a negative index the content is still shown below, but no slot remembers it.
    if (_displayIndex >= 0 && !(empty && index >= _displayList.size())) {
        if (index >= _displayList.size()) _displayList.resize(index + 1);
        _displayList[index] = std::move(content);
    }
    return _displayBridge->set_display(std::move(shown));
}

std::shared_ptr<Armature> Bone::childArmature() const {
    // The index can lie past the list, because showSlot makes no slot for empty content.
    if (_displayIndex < 0 || static_cast<std::size_t>(_displayIndex) >= _displayList.size()) return nullptr;
    return _displayList[_displayIndex].armature;
}

void Bone::addChild(const BonePtr& child) {
    if (!child) return;
    if (std::find(_children.begin(), _children.end(), child) != _children.end()) return;
    // Making an ancestor, or the bone itself, a child would close a ring, and update would recurse
    // without end.
    if (contains(child.get())) throw std::invalid_argument(CYCLE_ERROR);
    const BonePtr keep = child;
    child->removeFromParent();
    structureChanged();
    _children.push_back(child);
    child->setParent(this);
    // Lists the child and its whole subtree. Without an armature this waits until the bone itself
    // is added, as addToBones walks down the children.
    if (_armature) _armature->addToBones(child, false);
}

void Bone::removeChild(Bone* child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const BonePtr& c) { return c.get() == child; });
    if (it == _children.end()) return;
    // The armature's lists and the child list both let go of the bone below; this reference delays
    // its destruction to the end of the method.
    const BonePtr keep = *it;
    structureChanged();
    if (_armature) _armature->removeFromBones(child);
    child->_parent = nullptr;
    _children.erase(std::find(_children.begin(), _children.end(), keep));
}

void Bone::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

void Bone::setParent(Bone* parent) {
    if (parent && parent->contains(this)) throw std::invalid_argument(CYCLE_ERROR);
    _parent = parent;
    // The stage state is copied only when the bone is attached; later changes of the parent's
    // state do not reach it from here.
    if (parent) _isOnStage = parent->_isOnStage;
}

bool Bone::contains(const Bone* bone) const {
    // Walks up, not down: the answer is true when the argument is this bone or one of its
    // ancestors.
    for (const Bone* b = this; b; b = b->_parent)
        if (b == bone) return true;
    return false;
}

void Bone::dispose() {
    const auto keep = weak_from_this().lock();
    structureChanged();
    // Moved to a local list, which keeps the children alive through the loop and leaves this bone
    // without any while they are disposed.
    auto children = std::move(_children);
    _children.clear();
    for (auto& child : children)
        child->dispose();
    _displayList.clear();
    _armature = nullptr;
    _parent = nullptr;
    _tween.stop();
}

} // namespace zentho::skeletal
