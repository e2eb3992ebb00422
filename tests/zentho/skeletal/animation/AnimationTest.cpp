/*
 * Plays movements on built armatures in chosen time steps and checks the events sent, the order
 * they come in and the bone positions reached. Timeline listens to an armature and writes each
 * event as a line stamped with the number of the advance, so whole runs compare as lists. A
 * movement is started with gotoAndPlay, may blend in from the previous pose, and then plays its
 * body as time advances. The first advance that reaches the body begins it at time zero and drops
 * the rest of its step, which is why many tests start with a tiny step. Further tests use small
 * inline skeletons for odd durations and track settings, and handlers that dispose their armature
 * while it is being advanced.
 */
#include "../SkeletalTestKit.h"

#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/events/AnimationEvent.h"
#include "zentho/skeletal/events/ArmatureEvent.h"
#include "zentho/skeletal/events/FrameEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace zentho::skeletal;
using events::AnimationEvent;
using events::FrameEvent;

namespace {

const char* kAtlas = R"(<TextureAtlas name="rig" width="64" height="64">
    <SubTexture name="Box" x="0" y="0" width="10" height="10"/>
    <SubTexture name="Dot" x="10" y="0" width="4" height="4"/></TextureAtlas>)";

// Writes "advance:type:movement[:label]" for every event the armature sends.
struct Timeline {
    std::vector<std::string> lines;
    // Stays 0 until the first step, so events sent directly by gotoAndPlay carry the number of the
    // last finished advance.
    int advance = 0;
    // The handlers keep a pointer to this Timeline, so it must outlive any event of the armature.
    // Several armatures may write into the same list.
    void listen(Armature& a) {
        for (const char* type : {AnimationEvent::MOVEMENT_CHANGE, AnimationEvent::START,
                                 AnimationEvent::COMPLETE, AnimationEvent::LOOP_COMPLETE})
            a.addEventListener(type, [this](platform::Event& e) {
                auto& ev = static_cast<AnimationEvent&>(e);
                std::string line = std::to_string(advance) + ":" + ev.type() + ":" + ev.movementID;
                // The movement being left follows "<"; it is empty when nothing played before.
                if (ev.type() == AnimationEvent::MOVEMENT_CHANGE) line += "<" + ev.exMovementID;
                lines.push_back(line);
            });
        // Frame events are written as "advance:label", with "@bone" added when a bone sent them.
        for (const char* type : {FrameEvent::MOVEMENT_FRAME_EVENT, FrameEvent::BONE_FRAME_EVENT})
            a.addEventListener(type, [this](platform::Event& e) {
                auto& ev = static_cast<FrameEvent&>(e);
                lines.push_back(std::to_string(advance) + ":" + ev.frameLabel +
                                (ev.bone() ? "@" + ev.bone()->name : ""));
            });
    }
    void step(Armature& a, double seconds, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Counted before the advance, so events raised within the first one read 1.
            ++advance;
            a.advanceTime(seconds);
        }
    }
};

struct AnimationTest : ::testing::Test {
    factorys::BaseFactory factory;
    Timeline timeline;
    void SetUp() override {
        factory.addSkeletonData(
            objects::XMLDataParser::parseSkeletonText(skeletal_test::readData("rig.xml"), "rig"));
        factory.addTextureAtlas(skeletal_test::atlas(kAtlas));
    }
    // Listening starts after the build, so events sent while building are not recorded, and no
    // top-level movement is playing yet.
    ArmaturePtr rig() {
        auto a = factory.buildArmature("Rig");
        timeline.listen(*a);
        return a;
    }
    using Lines = std::vector<std::string>;
};

} // namespace

TEST_F(AnimationTest, FirstMovementHasNoBlendIn) {
    auto a = rig();
    // With no earlier movement there is no pose to blend from, so the very first advance already
    // starts the body, however short it is.
    a->animation().gotoAndPlay("walk");
    timeline.step(*a, 0.001);
    EXPECT_EQ(timeline.lines, (Lines{"0:movementChange:walk<", "1:rootStep@root", "1:childStep@child", "1:a",
                                     "1:start:walk"}));
    EXPECT_EQ(a->getBone("root")->global.x, 10); // on keyframe 0
}

TEST_F(AnimationTest, ListMovementAfterAnotherBlendsThenPlaysItsBodyOnce) {
    auto a = rig();
    a->animation().gotoAndPlay("pose");
    timeline.step(*a, 0.0625);
    // Clearing the lines does not reset the counter: one advance has been made, so the 4th and
    // 12th steps below are stamped 5 and 13.
    timeline.lines.clear();
    a->animation().gotoAndPlay("walk");
    // Steps of 1/16 s are exact in binary, so phase ends fall precisely on a step. The last step
    // checks that nothing is sent after completion.
    timeline.step(*a, 0.0625, 14);
    // Blend-in 0.25 s ends in the 4th advance, the 0.5 s body in the 12th. Within an advance bone
    // frame events come first, then movement frames, then the phase event.
    EXPECT_EQ(timeline.lines, (Lines{"1:movementChange:walk<pose", "5:rootStep@root", "5:childStep@child",
                                     "5:a", "5:start:walk", "7:b", "9:c", "13:complete:walk"}));
    EXPECT_TRUE(a->animation().isComplete());
    EXPECT_NEAR(a->getBone("root")->global.x, 30, 1e-9); // holds the last keyframe
    // Keyframe 1 of child selects slot 1.
    EXPECT_EQ(a->getBone("child")->displayIndex(), 1);
}

TEST_F(AnimationTest, MovementWithoutBodyBlendsToItsPoseAndStops) {
    auto a = rig();
    a->animation().gotoAndPlay("walk");
    timeline.step(*a, 0.01);
    timeline.lines.clear();
    // Walk has just begun, so this is 10. Halfway through the blend x is about 10 + 30 * 0.707 =
    // 31.2, where a linear blend would give 25.
    const double from = a->getBone("root")->global.x;
    a->animation().gotoAndPlay("pose"); // raw duration 0, blend-in 0.25 s
    timeline.step(*a, 0.125);
    // Half-way through the blend-in the bone has covered sin(pi/4) of the way, not half of it.
    EXPECT_NEAR(a->getBone("root")->global.x, from + (40 - from) * std::sin(std::numbers::pi / 4), 1e-9);
    // The first of these steps ends the blend-in; the other two must stay silent. A movement
    // without a body sends neither start nor complete.
    timeline.step(*a, 0.125, 3);
    EXPECT_EQ(timeline.lines, (Lines{"1:movementChange:pose<walk", "3:posed@root"}));
    EXPECT_EQ(a->getBone("root")->global.x, 40);
    // Bones the movement has no track for are hidden.
    EXPECT_FALSE(a->getBone("child")->isOnStage());
    EXPECT_EQ(a->getBone("child")->display()->parent(), nullptr);
}

TEST_F(AnimationTest, LongStepsSendOneEventEach) {
    auto a = rig();
    a->animation().gotoAndPlay("cycle");
    timeline.step(*a, 0.01); // starts the body
    // However many cycles fit in the step, listeners hear a single loopComplete.
    timeline.step(*a, 10);   // twenty cycles at once
    timeline.step(*a, 0.01);
    EXPECT_EQ(timeline.lines, (Lines{"0:movementChange:cycle<", "1:start:cycle", "2:loopComplete:cycle"}));

    // After a suspension a movement in its blend-in only begins its body; the rest of the step is dropped.
    timeline.lines.clear();
    a->animation().gotoAndPlay("walk");
    timeline.step(*a, 10);
    timeline.step(*a, 10);
    EXPECT_EQ(timeline.lines, (Lines{"3:movementChange:walk<cycle", "4:rootStep@root", "4:childStep@child",
                                     "4:a", "4:start:walk", "5:b", "5:c", "5:complete:walk"}));
}

TEST_F(AnimationTest, LoopInterpolatesBackToItsFirstKeyframe) {
    auto a = rig();
    a->animation().gotoAndPlay("cycle");
    // Puts the track at phase 0, so the steps that follow measure exact positions within the 0.5 s
    // cycle.
    timeline.step(*a, 0.001);
    Bone* root = a->getBone("root");
    timeline.step(*a, 0.125); // half of keyframe 0: 10 -> 50
    EXPECT_NEAR(root->global.x, 30, 1e-9);
    // At 0.375 s x is 30 again, but now on the way back: the last keyframe blends towards the
    // first instead of holding.
    timeline.step(*a, 0.25); // half of keyframe 1: 50 -> back to 10
    EXPECT_NEAR(root->global.x, 30, 1e-9);
    timeline.step(*a, 0.125); // the cycle wraps
    EXPECT_NEAR(root->global.x, 10, 1e-9);
}

TEST_F(AnimationTest, NestedArmaturesFollowTheParentsMovements) {
    auto a = rig();
    auto nested = a->getBone("nest")->childArmature();
    EXPECT_EQ(nested->animation().movementID(), "idle"); // started by the build
    EXPECT_EQ(a->animation().movementID(), "");          // the top level waits for its user
    a->animation().gotoAndPlay("cycle");
    timeline.step(*a, 0.01);
    EXPECT_EQ(nested->animation().movementID(), "spin"); // keyframe's movement on arrival
    // Stopping and resuming the parent carries over to the armatures nested in its bones.
    a->animation().stop();
    EXPECT_FALSE(nested->animation().isPlaying());
    a->animation().play();
    EXPECT_TRUE(nested->animation().isPlaying());
}

TEST_F(AnimationTest, UnknownMovementChangesNothingAndPlayRestartsAFinishedOne) {
    auto a = rig();
    a->animation().play(); // the first movement
    EXPECT_EQ(a->animation().movementID(), "walk");
    a->animation().gotoAndPlay("nope");
    EXPECT_EQ(a->animation().movementID(), "walk");
    // The first long step only begins the body; it takes the second to finish it.
    timeline.step(*a, 10, 2);
    EXPECT_TRUE(a->animation().isComplete());
    timeline.lines.clear();
    // On a finished movement play() starts it over, so it is reported as both the new and the old
    // one.
    a->animation().play();
    EXPECT_EQ(timeline.lines, (Lines{"2:movementChange:walk<walk"}));
    EXPECT_EQ(a->animation().movementList(), (std::vector<std::string>{"walk", "pose", "cycle"}));
}

TEST_F(AnimationTest, CompletionHandlerMayReplayOrDispose) {
    auto a = rig();
    std::vector<std::string> seen;
    a->addEventListener(AnimationEvent::COMPLETE, [&](platform::Event& e) {
        seen.push_back(static_cast<AnimationEvent&>(e).movementID);
        // The guard makes the replay happen once. The movement chosen here must survive the
        // remainder of the advance that is still running.
        if (seen.size() == 1) a->animation().gotoAndPlay("pose");
    });
    a->animation().gotoAndPlay("walk");
    timeline.step(*a, 0.01);
    timeline.step(*a, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"walk"}));
    EXPECT_EQ(a->animation().movementID(), "pose");

    auto b = rig();
    bool afterDispose = false;
    // The handler disposes but does not release: b still owns the armature, so it can be queried
    // and advanced afterwards.
    b->addEventListener(AnimationEvent::COMPLETE, [&](platform::Event&) { b->dispose(); });
    b->addEventListener(AnimationEvent::LOOP_COMPLETE, [&](platform::Event&) { afterDispose = true; });
    b->animation().gotoAndPlay("walk");
    timeline.step(*b, 0.01);
    timeline.step(*b, 1);
    EXPECT_TRUE(b->isDisposed());
    timeline.step(*b, 1);
    EXPECT_FALSE(afterDispose);
}

TEST_F(AnimationTest, ZeroLengthWalksStopAfterOnePass) {
    // The durations are zero, negative or NaN in places, so a walk that waits for time to be used
    // up would never end. Movement o pairs a normal keyframe with movement frames that sum to
    // zero.
    const char* xml =
        R"(<skeleton name="z" frameRate="10"><armatures><armature name="Z"><b name="b"><d name="Box"/></b>
        </armature></armatures><animations><animation name="Z">
        <mov name="m" dr="4" to="0" drTW="4" lp="1"><b name="b"><f dr="0" evt="x"/><f dr="0"/><f dr="-1"/></b>
          <f dr="0" evt="p"/><f dr="NaN" evt="q"/></mov>
        <mov name="n" dr="4" to="0" drTW="4"><b name="b"><f dr="0"/><f dr="0" evt="y"/></b><f dr="0" evt="r"/></mov>
        <mov name="o" dr="4" to="0" drTW="4" lp="1"><b name="b"><f dr="4"/></b><f dr="0" evt="s"/><f dr="0" evt="t"/></mov>
        </animation></animations></skeleton>)";
    factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(xml, "z.xml"));
    // The skeleton is looked up by the name in its XML, z, while the Box picture comes from the
    // fixture's rig atlas.
    auto z = factory.buildArmature("Z", {}, "z", "rig");
    ASSERT_TRUE(z);
    timeline.listen(*z);
    for (const char* movement : {"m", "n"}) {
        z->animation().gotoAndPlay(movement);
        timeline.step(*z, 0.05, 20); // must return
    }
    EXPECT_FALSE(timeline.lines.empty());
    // The NaN duration must not spread into the bone's position.
    EXPECT_TRUE(std::isfinite(z->getBone("b")->global.x));
    // Frames whose durations sum to zero are walked once per advance: each of their events once.
    z->animation().gotoAndPlay("o");
    timeline.lines.clear();
    timeline.step(*z, 0.05, 3);
    // The counter still holds the last step's number, so this looks at that advance alone.
    EXPECT_EQ(
        std::count(timeline.lines.begin(), timeline.lines.end(), std::to_string(timeline.advance) + ":s"), 1);
    // Two labels over three advances make 6; start and other events are filtered out.
    EXPECT_EQ(
        std::count_if(timeline.lines.begin(), timeline.lines.end(),
                      [](const std::string& line) { return line.ends_with(":s") || line.ends_with(":t"); }),
        6);
}

TEST_F(AnimationTest, ShortLoopListsWrapWithinOneAdvance) {
    // Keyframes and movement frames shorter than the 2 s movement: one long advance wraps them.
    const char* xml =
        R"(<skeleton name="w" frameRate="8"><armatures><armature name="W"><b name="b"><d name="Box"/></b>
        </armature></armatures><animations><animation name="W">
        <mov name="m" dr="16" to="0" drTW="16" lp="1"><b name="b"><f x="0" dr="2"/><f x="100" dr="2"/></b>
          <f dr="3" evt="p"/><f dr="3" evt="q"/></mov>
        </animation></animations></skeleton>)";
    factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(xml, "w.xml"));
    auto w = factory.buildArmature("W", {}, "w", "rig");
    ASSERT_TRUE(w);
    timeline.listen(*w);
    w->animation().gotoAndPlay("m");
    timeline.step(*w, 0.001); // starts the body
    // 1.125 / 0.25 = 4.5 spans, halfway from 0 to 100. Movement frames begin at 0.375, 0.75 and
    // 1.125 s, giving q, p, q; a frame reached exactly at the end of the step counts.
    timeline.step(*w, 1.125); // the track's fifth keyframe span, halfway
    EXPECT_NEAR(w->getBone("b")->global.x, 50, 1e-9);
    EXPECT_EQ(timeline.lines, (Lines{"0:movementChange:m<", "1:p", "1:start:m", "2:q", "2:p", "2:q"}));
}

TEST_F(AnimationTest, EventClonesKeepTheirFieldsAndNoTarget) {
    AnimationEvent e(AnimationEvent::MOVEMENT_CHANGE, true);
    e.movementID = "b";
    e.exMovementID = "a";
    // The copy keeps type, flags and movement names but not the target.
    auto copy = e.clone();
    auto* typed = dynamic_cast<AnimationEvent*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->type(), "movementChange");
    EXPECT_TRUE(typed->cancelable());
    EXPECT_FALSE(typed->bubbles());
    EXPECT_EQ(typed->movementID, "b");
    EXPECT_EQ(typed->exMovementID, "a");
    EXPECT_EQ(typed->target(), nullptr);
    FrameEvent f(FrameEvent::BONE_FRAME_EVENT);
    f.frameLabel = "x";
    EXPECT_EQ(dynamic_cast<FrameEvent*>(f.clone().get())->frameLabel, "x");
}

TEST_F(AnimationTest, TrackDelayAndScaleShiftTheLoopPhase) {
    // At 4 frames a second the cycle lasts 1 s with 0.5 s per keyframe. The three tracks are equal
    // except for the 0.25 s delay of b and the time scale 2 of c.
    const char* xml = R"(<skeleton name="d" frameRate="4"><armatures><armature name="D">
        <b name="a"><d name="Box"/></b><b name="b"><d name="Box"/></b><b name="c"><d name="Box"/></b>
        </armature></armatures><animations><animation name="D"><mov name="m" dr="4" to="0" drTW="4" lp="1">
          <b name="a"><f x="0" dr="2"/><f x="100" dr="2"/></b>
          <b name="b" dl="0.25"><f x="0" dr="2"/><f x="100" dr="2"/></b>
          <b name="c" sc="2"><f x="0" dr="2"/><f x="100" dr="2"/></b>
        </mov></animation></animations></skeleton>)";
    factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(xml, "d.xml"));
    auto d = factory.buildArmature("D", {}, "d", "rig");
    d->animation().gotoAndPlay("m");
    d->advanceTime(0.001); // the body begins
    EXPECT_NEAR(d->getBone("a")->global.x, 0, 1e-9);
    // The delay puts the phase at -0.25 s, which wraps to 0.75 s, halfway back from 100 to 0.
    EXPECT_NEAR(d->getBone("b")->global.x, 50, 1e-9); // three quarters through its cycle
    d->advanceTime(0.5);
    EXPECT_NEAR(d->getBone("a")->global.x, 100, 1e-9);
    EXPECT_NEAR(d->getBone("b")->global.x, 50, 1e-9); // wrapped: a quarter into the next cycle
    // 0.5 s counts as 0.25 s on this track, halfway to 100.
    EXPECT_NEAR(d->getBone("c")->global.x, 50, 1e-9); // half speed
}

namespace {
// An owner like an effect sprite: holds its armature and destroys itself when the movement ends.
struct SelfDestroyingEffect {
    ArmaturePtr armature;
    std::unique_ptr<SelfDestroyingEffect>* holder = nullptr;
    // The clock lets go first so the armature is not advanced again. The sprite has to be taken
    // off by hand, because dispose leaves it with its parent.
    ~SelfDestroyingEffect() {
        if (!armature) return;
        animation::WorldClock::clock().remove(armature.get());
        armature->display()->removeFromParent();
        armature->dispose();
    }
};
} // namespace

TEST_F(AnimationTest, HandlersMayDisposeOrDropTheirArmatureMidAdvance) {
    auto& clock = animation::WorldClock::clock();
    // The clock is shared, so it is emptied first; the size check below then counts just the
    // armatures added here.
    animation::WorldClock::reset();
    auto stage = std::make_shared<platform::Sprite>();

    auto effect = std::make_unique<SelfDestroyingEffect>();
    effect->armature = factory.buildArmature("Rig");
    stage->addChild(effect->armature->display());
    // Destroys the effect, and with it the effect's hold on the armature, while that armature is
    // in the middle of its advance.
    effect->armature->addEventListener(AnimationEvent::COMPLETE, [&](platform::Event&) { effect.reset(); });
    effect->armature->animation().gotoAndPlay("walk");
    clock.add(effect->armature);

    // Disposed from inside a handler of its nested armature, which runs first in its advance.
    ArmaturePtr host = factory.buildArmature("Rig");
    host->animation().gotoAndPlay("cycle");
    // Host is removed, disposed and released from a listener on its child, so control returns into
    // a parent that has already been torn down.
    host->getBone("nest")->childArmature()->addEventListener(AnimationEvent::START, [&](platform::Event&) {
        clock.remove(host.get());
        host->dispose();
        host.reset();
    });
    clock.add(host);

    // Added last, the witness shows that the clock still reaches later entries when earlier ones
    // remove themselves during the walk.
    ArmaturePtr witness = factory.buildArmature("Rig");
    witness->animation().gotoAndPlay("cycle");
    int witnessLoops = 0;
    witness->addEventListener(AnimationEvent::LOOP_COMPLETE, [&](platform::Event&) { ++witnessLoops; });
    clock.add(witness);

    clock.advanceTime(0.01);
    // Long enough for walk to complete; the witness passes four 0.5 s cycles but counts one loop
    // event.
    clock.advanceTime(2);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(host);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(clock.size(), 1u);
    EXPECT_EQ(witnessLoops, 1);
    clock.advanceTime(1);
    EXPECT_EQ(witnessLoops, 2);
    animation::WorldClock::reset();
}

TEST_F(AnimationTest, AnyOwnEventMayDisposeAndReleaseTheArmature) {
    const char* types[] = {AnimationEvent::MOVEMENT_CHANGE,
                           AnimationEvent::START,
                           AnimationEvent::COMPLETE,
                           AnimationEvent::LOOP_COMPLETE,
                           FrameEvent::MOVEMENT_FRAME_EVENT,
                           FrameEvent::BONE_FRAME_EVENT,
                           events::ArmatureEvent::Z_ORDER_UPDATED};
    for (const char* type : types) {
        animation::WorldClock clock;
        ArmaturePtr owner = factory.buildArmature("Rig");
        // A weak pointer watches without owning: it expires once the last strong reference is
        // gone, so a leftover hold by the clock or an unfinished advance would show.
        std::weak_ptr<Armature> watch = owner;
        owner->addEventListener(type, [&](platform::Event&) {
            clock.remove(owner.get());
            owner->dispose();
            owner.reset();
        });
        clock.add(owner);
        // Between them the two movements and the depth change raise every listed event: walk
        // completes and has frame events, cycle loops.
        for (const char* movement : {"walk", "cycle"}) {
            // gotoAndPlay itself sends movementChange, whose handler may empty owner, so the
            // pointer is tested again before each use.
            if (owner) owner->animation().gotoAndPlay(movement);
            if (owner) owner->getBone("root")->node.z = 9; // asks for a re-sort
            // 40 steps of 0.05 s cover 2 s, enough for a blend-in and the 0.5 s body of either
            // movement.
            for (int i = 0; i < 40; ++i)
                clock.advanceTime(0.05);
        }
        EXPECT_TRUE(watch.expired()) << type;
    }
}

TEST_F(AnimationTest, TurnsBelongToTheKeyframeApproachedAndHiddenTargetsAreHeld) {
    // Each keyframe lasts 1 s at 4 frames a second, so 0.5 s is halfway to the second one.
    const char* xml = R"(<skeleton name="r" frameRate="4"><armatures><armature name="R">
        <b name="a"><d name="Box"/></b><b name="b"><d name="Box"/></b><b name="c"><d name="Box"/></b>
        </armature></armatures><animations><animation name="R"><mov name="m" dr="8" to="0" drTW="8">
          <b name="a"><f dr="4"/><f kX="350" kY="350" dr="4"/></b>
          <b name="b"><f dr="4"/><f kX="90" kY="90" twR="1" dr="4"/></b>
          <b name="c"><f x="0" dr="4"/><f x="100" dI="-1" dr="4"/></b>
        </mov></animation></animations></skeleton>)";
    factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(xml, "r.xml"));
    auto r = factory.buildArmature("R", {}, "r", "rig");
    r->animation().gotoAndPlay("m");
    r->advanceTime(0.001);
    r->advanceTime(0.5);
    const double deg = std::numbers::pi / 180;
    // Taking the short way round, the bone goes from 0 to -10 degrees and is at -5, not 175.
    EXPECT_NEAR(r->getBone("a")->global.skewX, -5 * deg, 1e-9);  // 350° is played as -10°
    // twR adds a full turn to the keyframe being approached: (90 + 360) / 2 = 225.
    EXPECT_NEAR(r->getBone("b")->global.skewY, 225 * deg, 1e-9); // 90° plus a whole turn, half way
    EXPECT_EQ(r->getBone("c")->global.x, 0);                     // held: its next keyframe hides it
    // Reaching the keyframe with display index -1 hides the bone; until then it stayed visible at
    // its old place instead of drifting to x 50.
    r->advanceTime(0.5);
    EXPECT_FALSE(r->getBone("c")->isOnStage());
}
