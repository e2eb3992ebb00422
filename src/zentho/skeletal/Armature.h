#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/animation/Animation.h"
#include "zentho/skeletal/animation/IAnimatable.h"

#include <memory>
#include <string>
#include <vector>

namespace zentho::skeletal {

// One live skeleton: a tree of bones whose displays stand in one sprite, in depth order.
// Held by shared_ptr: the clock, a bone slot that nests it and its owner may all hold it, and it
// keeps itself alive while it advances, so a handler of its own event may dispose or drop it.
class Armature : public platform::EventDispatcher,
                 public animation::IAnimatable,
                 public std::enable_shared_from_this<Armature> {
public:
    explicit Armature(std::shared_ptr<platform::Sprite> display);
    ~Armature() override;

    std::string name;

    // The first bone of the depth list with that name, or null.
    Bone* getBone(const std::string& boneName) const;
    // Under the bone named `parentName` when there is one, else as a root bone.
    void addBone(const BonePtr& bone, const std::string& parentName = {});
    void addToBones(const BonePtr& bone, bool asRoot = false);
    void removeFromBones(Bone* bone);
    void update(bool forceZOrder = false);
    // Sorts the bones by depth and re-adds the displays of those on stage to the sprite.
    void updateBonesZ();
    void advanceTime(double seconds) override;
    // Releases the bones and the animation; the sprite stays where its owner put it.
    void dispose();

    const std::shared_ptr<platform::Sprite>& display() const { return _display; }
    animation::Animation& animation() { return *_animation; }
    const animation::Animation& animation() const { return *_animation; }
    const std::vector<BonePtr>& boneDepthList() const { return _boneDepthList; }
    const std::vector<BonePtr>& rootBoneList() const { return _rootBoneList; }
    void setBonesIndexChanged() { _bonesIndexChanged = true; }
    bool bonesIndexChanged() const { return _bonesIndexChanged; }
    bool isDisposed() const { return _disposed; }

private:
    std::shared_ptr<platform::Sprite> _display;
    std::vector<BonePtr> _rootBoneList;
    std::vector<BonePtr> _boneDepthList;
    // Kept after dispose: a disposed armature's animation may still be on the call stack.
    std::unique_ptr<animation::Animation> _animation;
    bool _bonesIndexChanged = false;
    bool _disposed = false;
};

using ArmaturePtr = std::shared_ptr<Armature>;

} // namespace zentho::skeletal
