/*
 * Exercises a built armature as a tree of bones and as a sprite whose children are the bones'
 * displays. A bone's global transform comes from its origin, its node offset and its parent, and
 * update() carries the result to the display and re-sorts the sprite by depth. The tests change
 * node values, slots or parents, run update() where needed, and then read globals, matrices and
 * child order. The later ones dispose the armature, once from within its own update, and check
 * what remains usable.
 */
#include "SkeletalTestKit.h"

#include "platform/display/Quad.h"
#include "zentho/skeletal/display/NativeDisplayBridge.h"
#include "zentho/skeletal/events/ArmatureEvent.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

using namespace zentho::skeletal;
using skeletal_test::atlas;

namespace {

const char* kAtlas = R"(<TextureAtlas name="rig" width="64" height="64">
    <SubTexture name="Box" x="0" y="0" width="10" height="10"/>
    <SubTexture name="Dot" x="10" y="0" width="4" height="4" pX="2" pY="1"/></TextureAtlas>)";

// The factory holds the parsed skeleton and its atlas; each test builds its own armature from
// them, so changes to bones do not carry over.
struct ArmatureTest : ::testing::Test {
    factorys::BaseFactory factory;
    void SetUp() override {
        factory.addSkeletonData(
            objects::XMLDataParser::parseSkeletonText(skeletal_test::readData("rig.xml"), "rig"));
        factory.addTextureAtlas(atlas(kAtlas));
    }
    BonePtr bareBone() { return factory.generateBone(); }
};

int childIndex(const Armature& a, const Bone& b) {
    return a.display()->getChildIndex(b.display().get());
}

} // namespace

TEST_F(ArmatureTest, BonesComposeParentPositionAndSkewButNotScale) {
    auto rig = factory.buildArmature("Rig");
    ASSERT_TRUE(rig);
    Bone* root = rig->getBone("root");
    Bone* child = rig->getBone("child");
    EXPECT_EQ(child->parent(), root);
    EXPECT_EQ(child->global.x, 15);

    // Root sits at x 10 and child 5 to its right. With root's scale at 2 the child lands at 10 + 5
    // * 2 = 20, while its own scaleX stays 1.
    root->node.scaleX = 1; // scales add: bind 1 + offset 1
    rig->update();
    EXPECT_EQ(child->global.x, 20);
    EXPECT_EQ(child->global.scaleX, 1);

    root->node.scaleX = 0;
    // Equal skews make a pure rotation: the child's offset (5, 0) turns into (0, 5), giving (10,
    // 5).
    root->node.skewX = root->node.skewY = std::numbers::pi / 2;
    rig->update();
    EXPECT_NEAR(child->global.x, 10, 1e-9);
    EXPECT_NEAR(child->global.y, 5, 1e-9);
    EXPECT_NEAR(child->global.skewX, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(rig->getBone(""), nullptr);
    EXPECT_EQ(rig->getBone("missing"), nullptr);
}

TEST_F(ArmatureTest, PivotShiftsTheDisplayAndOnlyAlphaOfAColourReachesIt) {
    auto rig = factory.buildArmature("Rig");
    Bone* root = rig->getBone("root");
    root->node.pivotX = 10;
    // Clearing the origin leaves the pivot as the sole source of the translation: 0 - 10 = -10.
    root->origin.x = 0;
    rig->update();
    EXPECT_EQ(root->display()->transformationMatrix().tx, -10);

    display::NativeDisplayBridge bridge;
    auto quad = std::make_shared<platform::Quad>(1, 1);
    bridge.set_display(quad);
    platform::Matrix m;
    objects::BoneTransform t;
    platform::ColorTransform color;
    // Alpha must reach the quad's own alpha, while the zero red multiplier must not change its
    // colour transform; the final false hides it.
    color.alphaMultiplier = 0.5;
    color.redMultiplier = 0;
    bridge.update(m, t, &color, false);
    EXPECT_EQ(quad->alpha(), 0.5);
    EXPECT_EQ(quad->colorTransform(), platform::ColorTransform{});
    EXPECT_FALSE(quad->visible());
}

TEST_F(ArmatureTest, DepthResortOrdersDisplaysAndDropsForeignObjects) {
    auto rig = factory.buildArmature("Rig");
    int events = 0;
    rig->addEventListener(events::ArmatureEvent::Z_ORDER_UPDATED, [&](platform::Event&) { ++events; });
    // The kid of the display-less bone starts off stage; root (z 0), child (2), nest (4) are shown.
    const auto& children = rig->display()->children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], rig->getBone("root")->display());
    EXPECT_EQ(children[1], rig->getBone("child")->display());
    EXPECT_EQ(children[2], rig->getBone("nest")->display());
    EXPECT_FALSE(rig->getBone("kid")->isOnStage());

    rig->display()->addChild(std::make_shared<platform::Quad>(1, 1));
    // The node's z adds to the bone's own 0, so 5 puts root above nest at 4. The same re-sort
    // rebuilds the child list without the foreign quad.
    rig->getBone("root")->node.z = 5;
    rig->update(true);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[2], rig->getBone("root")->display());
    EXPECT_EQ(events, 1);
}

TEST_F(ArmatureTest, DisplaySlots) {
    auto rig = factory.buildArmature("Rig");
    Bone* child = rig->getBone("child");
    const auto slot0 = child->display();
    EXPECT_EQ(child->displayIndex(), 0);
    child->changeDisplay(5); // beyond the slots: the last one
    EXPECT_EQ(child->displayIndex(), 1);
    const auto slot1 = child->display();
    EXPECT_NE(slot0, slot1);
    EXPECT_EQ(childIndex(*rig, *child), 1); // took slot 0's place

    // A negative index takes the display off stage but keeps the current slot, so a later call can
    // show it again.
    child->changeDisplay(-1);
    EXPECT_FALSE(child->isOnStage());
    EXPECT_EQ(child->displayIndex(), 1);
    EXPECT_EQ(slot1->parent(), nullptr);
    // Swapping while off stage adds nothing to the tree.
    auto swapped = std::make_shared<platform::Quad>(2, 2);
    // The current slot takes the new display even while the bone is hidden.
    child->set_display(swapped);
    EXPECT_EQ(swapped->parent(), nullptr);
    child->changeDisplay(1); // back on stage; same index, slot content not set anew
    EXPECT_TRUE(child->isOnStage());
    EXPECT_EQ(child->display(), swapped);
    EXPECT_EQ(swapped->parent(), rig->display().get());

    // A bone without slots shows nothing, whatever it is asked.
    Bone* bare = rig->getBone("bare");
    bare->changeDisplay(3);
    EXPECT_EQ(bare->display(), nullptr);
    bare->changeDisplay(2000000000); // an index from a keyframe makes no slots
    EXPECT_EQ(bare->slotCount(), 0);
    // The nested armature of a slot.
    EXPECT_TRUE(rig->getBone("nest")->childArmature());
    EXPECT_EQ(rig->getBone("nest")->display(), rig->getBone("nest")->childArmature()->display());
}

TEST_F(ArmatureTest, BoneTreeRefusesCyclesAndMovesSubtrees) {
    auto rig = factory.buildArmature("Rig");
    Bone* root = rig->getBone("root");
    // A shared pointer keeps the bone alive after root lets go of it below.
    auto child = rig->getBone("child")->shared_from_this();
    EXPECT_THROW(child->addChild(root->shared_from_this()), std::invalid_argument);
    EXPECT_THROW(root->addChild(root->shared_from_this()), std::invalid_argument);
    // A refused addChild leaves the existing links as they were.
    EXPECT_EQ(child->parent(), root);

    // Removal from the tree also ends membership in the armature, so lookup by name fails until
    // addBone attaches the bone again under the named parent.
    root->removeChild(child.get());
    EXPECT_EQ(child->armature(), nullptr);
    EXPECT_EQ(rig->getBone("child"), nullptr);
    rig->addBone(child, "kid");
    EXPECT_EQ(child->parent(), rig->getBone("kid"));
    EXPECT_EQ(child->armature(), rig.get());
}

// The update walks its bones without holding them: a nested armature's listener that disposes the
// parent mid-walk (freeing the bone being updated) ends the walk instead of touching freed bones.
TEST_F(ArmatureTest, AListenerDisposingTheParentDuringItsUpdateEndsTheWalk) {
    auto rig = factory.buildArmature("Rig");
    auto nested = factory.buildArmature("Rig");
    Bone* root = rig->getBone("root");
    root->changeDisplay(1);
    root->setDisplayArmature(nested);
    int heard = 0;
    // The test keeps owning rig, so dispose frees its bones but not the armature, which is still
    // queried below.
    nested->addEventListener(events::ArmatureEvent::Z_ORDER_UPDATED, [&](platform::Event&) {
        ++heard;
        rig->dispose();
    });
    // Marks the nested armature for a re-sort, so its event fires when the parent's update reaches
    // it.
    nested->setBonesIndexChanged();
    nested.reset(); // the slot is its only owner now, and dispose drops it
    rig->update();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(rig->isDisposed());
    EXPECT_TRUE(rig->boneDepthList().empty());
}

TEST_F(ArmatureTest, DisposeLeavesTheSpriteWhereTheOwnerPutIt) {
    auto rig = factory.buildArmature("Rig");
    auto stage = std::make_shared<platform::Sprite>();
    // The sprite stays attached after dispose; whoever placed it must take it off.
    stage->addChild(rig->display());
    rig->dispose();
    EXPECT_TRUE(rig->isDisposed());
    EXPECT_EQ(rig->display()->parent(), stage.get());
    EXPECT_TRUE(rig->boneDepthList().empty());
    rig->advanceTime(1); // does nothing
    rig->update(true);
    EXPECT_EQ(rig->animation().movementID(), "");
}
