/*
 * Reads skeleton XML from a fixture file and from inline texts, and checks the records that come
 * out: attribute rules, bone poses made relative to their parent, times in seconds, and animation
 * tracks. Broken input is checked for how much is refused, the whole file or just one part, and
 * for the message that goes both to the caller's error list and to the trace. The last test fills
 * the list and armature types by hand, without XML, to check their ordering and the values a track
 * stores.
 */
#include "zentho/skeletal/objects/XMLDataParser.h"

#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace zentho::skeletal::objects;

namespace {

// A file that cannot be opened gives an empty string and no error here, so a wrong path shows up
// as a failed assertion in the caller.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(TARNOVEL_TEST_DATA) + "/zentho/skeletal/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The returned node is a handle into doc, so the caller has to keep doc alive while using it.
// Loading again into the same doc ends the use of earlier nodes.
pugi::xml_node element(pugi::xml_document& doc, const char* xml) {
    doc.load_string(xml);
    return doc.document_element();
}

} // namespace

TEST(XMLDataParser, ValueReadingRules) {
    pugi::xml_document doc;
    auto e = element(doc, R"(<f empty="" nan="NaN" f="false" n="null" u="undefined" px="3.5px" word="abc"
                                 one="1" t="true" zero="0" yes="yes"/>)");
    // The default of 42 is for an absent attribute only. One that is present but not numeric reads
    // as NaN, even when empty, while "3.5px" gives its leading number, 3.5.
    struct Num {
        const char* attr;
        double expected; // NaN: expect NaN
    } numbers[] = {{"absent", 42}, {"empty", NAN}, {"nan", NAN},  {"f", NAN}, {"n", NAN},
                   {"u", NAN},     {"px", 3.5},    {"word", NAN}, {"one", 1}};
    for (const auto& n : numbers) {
        const double v = XMLDataParser::getNumber(e, n.attr, 42);
        // NaN is not equal to itself, so EXPECT_EQ could not pass on these rows.
        if (std::isnan(n.expected))
            EXPECT_TRUE(std::isnan(v)) << n.attr;
        else
            EXPECT_EQ(v, n.expected) << n.attr;
    }
    struct Bool {
        const char* attr;
        bool expected;
    } booleans[] = {{"absent", true}, {"one", true},  {"t", true},  {"yes", true}, {"empty", false},
                    {"zero", false},  {"nan", false}, {"f", false}, {"n", false},  {"u", false}};
    // The default is true here, so each false row proves that the text was read and did not fall
    // back. Words such as "yes" count as true.
    for (const auto& b : booleans)
        EXPECT_EQ(XMLDataParser::getBoolean(e, b.attr, true), b.expected) << b.attr;
    EXPECT_FALSE(XMLDataParser::getBoolean(e, "absent", false));
}

TEST(XMLDataParser, ReadsTheFixture) {
    platform::TraceCapture traces;
    std::vector<std::string> errors;
    auto skeleton = XMLDataParser::parseSkeletonText(readFixture("reader.xml"), "reader.xml", &errors);
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(skeleton->name, "fixture");
    EXPECT_EQ(skeleton->frameRate, 24);

    const ArmatureData* robot = skeleton->getArmatureData("Robot");
    ASSERT_TRUE(robot);
    // Build order: roots (body z 1 + 1000, hat with an unknown parent z 0 + 1000), then the child.
    EXPECT_EQ(robot->boneNames(), (std::vector<std::string>{"hat", "body", "arm"}));

    // The child's armature-space pose is made relative to the parent (at 100,20, turned 90°, scale 2).
    const BoneData* arm = robot->getBoneData("arm");
    EXPECT_EQ(arm->parent(), "body");
    EXPECT_NEAR(arm->node.x, -10, 1e-9);
    EXPECT_NEAR(arm->node.y, -25, 1e-9);
    EXPECT_NEAR(arm->node.skewX, -std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(arm->node.scaleX, 1);
    EXPECT_EQ(arm->displayNames(), (std::vector<std::string>{"ArmPicture", "Robot/Claw"}));
    EXPECT_TRUE(std::isnan(robot->getBoneData("hat")->node.x)); // x="" reads NaN, not the default
    EXPECT_TRUE(robot->getBoneData("hat")->parent().empty());
    EXPECT_EQ(skeleton->getArmatureData("Robot/Claw")->getBoneData("tip")->node.x, 3.5);

    const DisplayData* armPicture = skeleton->getDisplayData("ArmPicture");
    EXPECT_EQ(armPicture->pivotX, 5);
    EXPECT_FALSE(armPicture->isArmature);
    EXPECT_TRUE(skeleton->getDisplayData("Robot/Claw")->isArmature);

    // Animations written before the armatures are still read.
    const AnimationData* animation = skeleton->getAnimationData("Robot");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->movementList(), (std::vector<std::string>{"walk", "idle"}));
    const MovementData* walk = animation->getMovementData("walk");
    // Frame counts are stored as seconds at the skeleton's frame rate, so two frames at 24 give
    // 2/24.
    EXPECT_DOUBLE_EQ(walk->duration, 2.0 / 24);
    EXPECT_DOUBLE_EQ(walk->durationTo, 6.0 / 24);
    EXPECT_DOUBLE_EQ(walk->durationTween, 0.5);
    EXPECT_TRUE(walk->loop);
    EXPECT_TRUE(std::isnan(walk->tweenEasing));
    EXPECT_EQ(animation->getMovementData("idle")->duration, 0); // one frame: no body
    EXPECT_FALSE(animation->getMovementData("idle")->loop);

    const MovementBoneData* track = walk->getMovementBoneData("arm");
    EXPECT_EQ(track->scale, 1);    // sc 0 plays at 1
    EXPECT_EQ(track->delay, 0.75); // dl 0.25 is kept as 0.75
    ASSERT_EQ(track->frameList.size(), 2u);
    const FrameData& f0 = track->frameList[0];
    // Keyframe poses are offsets from the converted bind pose.
    EXPECT_NEAR(f0.node.x, 170, 1e-9);
    EXPECT_NEAR(f0.node.skewX, std::numbers::pi, 1e-12);
    EXPECT_EQ(f0.node.z, 1);
    // Parts of a frame are kept, not rounded: 2.5 frames at 24 per second.
    EXPECT_DOUBLE_EQ(f0.duration, 2.5 / 24);
    EXPECT_EQ(f0.tweenEasing, 0.5);
    EXPECT_EQ(f0.tweenRotate, 1);
    EXPECT_EQ(f0.displayIndex, 1);
    EXPECT_EQ(f0.event, "step");
    EXPECT_EQ(f0.movement, "spin");
    EXPECT_FALSE(f0.visible);
    // A partial colour: absent multipliers read as 1 percent.
    EXPECT_EQ(f0.colorTransform.alphaOffset, 10);
    EXPECT_EQ(f0.colorTransform.alphaMultiplier, 0.01);
    EXPECT_EQ(f0.colorTransform.redMultiplier, 0.01);
    const FrameData& f1 = track->frameList[1];
    EXPECT_TRUE(f1.visible);
    // A frame without a colour gets the neutral transform, unlike the partial colour above.
    EXPECT_EQ(f1.colorTransform, platform::ColorTransform{});
    EXPECT_DOUBLE_EQ(f1.duration, 1.0 / 24);

    // Untracked bones share the hide track; an empty track is a track of its own.
    EXPECT_EQ(walk->getMovementBoneData("body"), MovementBoneData::HIDE_DATA().get());
    const MovementBoneData* hat = walk->getMovementBoneData("hat");
    EXPECT_NE(hat, MovementBoneData::HIDE_DATA().get());
    EXPECT_TRUE(hat->frameList.empty());
    // A name that is no bone of the armature gives null and not the hide track.
    EXPECT_EQ(walk->getMovementBoneData("nobody"), nullptr);

    ASSERT_EQ(walk->movementFrameList().size(), 2u);
    EXPECT_EQ(walk->movementFrameList()[0].event, "half");
    EXPECT_EQ(walk->movementFrameList()[1].movement, "idle");
}

TEST(XMLDataParser, RefusesBrokenPartsAndKeepsTheRest) {
    const char* good = R"(<armature name="Good"><b name="g"/></armature>)";
    // GOOD in a body marks where the sound armature goes. fileRefused means that no skeleton comes
    // back at all. An empty refusedArmature means that the fault lies in a smaller part, such as
    // an animation, a track or a display, or in the file as a whole.
    struct Case {
        std::string body;
        std::string rootAttrs;
        bool fileRefused;
        std::string errorNames; // what the error must mention
        std::string refusedArmature;
    } cases[] = {
        {"", R"(name="s" frameRate="0")", true, "frame rate 0", ""},
        {"", R"(name="s" frameRate="-5")", true, "frame rate -5", ""},
        {"", R"(frameRate="24")", true, "no name", ""},
        {R"(<armatures><armature name="Loop"><b name="a" parent="b"/><b name="b" parent="a"/></armature>)"
         "GOOD</armatures>",
         R"(name="s" frameRate="24")", false, "armature \"Loop\"", "Loop"},
        {R"(<armatures><armature name="Self"><b name="a"><d name="Self" isArmature="true"/></b></armature>)"
         "GOOD</armatures>",
         R"(name="s" frameRate="24")", false, "armature \"Self\" contains itself", "Self"},
        {R"(<armatures>GOOD</armatures><animations><animation name="Ghost"><mov name="m"/></animation>
            </animations>)",
         R"(name="s" frameRate="24")", false, "animation \"Ghost\"", ""},
        {R"(<armatures>GOOD</armatures><animations><animation name="Good"><mov name="m"><b name="nobody"/>
            </mov></animation></animations>)",
         R"(name="s" frameRate="24")", false, "track \"nobody\"", ""},
        {R"(<armatures>GOOD<armature name="A"><b name="a"><d/><d name="P"/></b></armature></armatures>)",
         R"(name="s" frameRate="24")", false, "bone \"a\": display 0 has no name", ""},
    };
    for (auto& c : cases) {
        std::string body = c.body;
        // Bodies without the marker, those of the refused files, stay as they are. The 4 is the
        // marker's length.
        if (auto at = body.find("GOOD"); at != std::string::npos) body.replace(at, 4, good);
        const std::string xml = "<skeleton " + c.rootAttrs + ">" + body + "</skeleton>";
        platform::TraceCapture traces;
        std::vector<std::string> errors;
        auto skeleton = XMLDataParser::parseSkeletonText(xml, "img/x_output/skeleton.xml", &errors);
        // Exactly one error: a refused part must not cause further messages about things that
        // depended on it.
        ASSERT_EQ(errors.size(), 1u) << xml;
        EXPECT_NE(errors[0].find("img/x_output/skeleton.xml"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.errorNames), std::string::npos) << errors[0];
        // The caller's list and the trace must carry the same text.
        EXPECT_TRUE(traces.contains(errors[0]));
        if (c.fileRefused) {
            EXPECT_FALSE(skeleton);
            // There is no skeleton to look into, so the checks below apply only when the file was
            // kept.
            continue;
        }
        ASSERT_TRUE(skeleton);
        EXPECT_TRUE(skeleton->getArmatureData("Good")) << xml;
        if (!c.refusedArmature.empty()) {
            EXPECT_FALSE(skeleton->getArmatureData(c.refusedArmature));
        }
        // The display without a name must not be stored under the empty name.
        EXPECT_FALSE(skeleton->getDisplayData(""));
    }
}

TEST(XMLDataParser, RepeatedNamesReadIntoTheSameRecords) {
    // A is spread over two armatures blocks with a different bone in each, and m is written twice
    // with two frames for bone a and then one.
    const char* xml = R"(<skeleton name="s" frameRate="10">
        <armatures><armature name="A"><b name="a"><d name="P" pX="1"/></b></armature></armatures>
        <armatures><armature name="A"><b name="c"><d name="P" pX="2"/></b></armature></armatures>
        <animations><animation name="A"><mov name="m" dr="5"><b name="a"><f x="1"/><f x="2"/></b></mov>
          <mov name="m" dr="5"><b name="a"><f x="9"/></b><b name="c"/></mov></animation></animations>
      </skeleton>)";
    auto skeleton = XMLDataParser::parseSkeletonText(xml, "s.xml");
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->getArmatureData("A")->boneNames(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(skeleton->getDisplayData("P")->pivotX, 2); // the last occurrence wins
    const auto& frames =
        skeleton->getAnimationData("A")->getMovementData("m")->getMovementBoneData("a")->frameList;
    ASSERT_EQ(frames.size(), 2u); // matched by position
    // The second m reaches bone a's first frame and overwrites its 1 with 9.
    EXPECT_EQ(frames[0].node.x, 9);
    // The second m has just one frame for bone a, so this one keeps its first reading; the list is
    // not cut to the shorter count.
    EXPECT_EQ(frames[1].node.x, 2);
}

TEST(SkeletonModel, DataListOrderAndBuildOrder) {
    DataList<int> list;
    list.addData(std::make_shared<int>(1), "a");
    list.addData(std::make_shared<int>(2), "b");
    // Adding a name again replaces the value but keeps its place, so "a" still comes before "b"
    // and now holds 3.
    list.addData(std::make_shared<int>(3), "a");
    // A null value and an empty name are both ignored, so neither shows up in the names.
    list.addData(nullptr, "c");
    list.addData(std::make_shared<int>(4), "");
    EXPECT_EQ(list.dataNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*list.getData("a"), 3);
    EXPECT_EQ(list.getData("c"), nullptr);

    // Roots by z; a root whose z tops its child's by more than 2000 comes after that child.
    ArmatureData armature;
    auto bone = [&](const char* name, const char* parent, int z) {
        auto b = std::make_shared<BoneData>();
        b->setParent(parent);
        b->node.z = z;
        armature.addBoneData(b, name);
    };
    // 2500 is more than 2000 above the child's 0, so high comes after kid, while the other two
    // roots follow their own z of 0 and 5. The bones are added in another order, so the result
    // must come from updateBoneList.
    bone("high", "", 2500);
    bone("kid", "high", 0);
    bone("r5", "", 5);
    bone("r0", "", 0);
    armature.updateBoneList();
    EXPECT_EQ(armature.boneNames(), (std::vector<std::string>{"r0", "r5", "kid", "high"}));

    // A scale of 0, below 0 or NaN is stored as 1. A positive delay has 1 taken off and then the
    // sign is flipped, so 0.25 becomes -0.75 and then 0.75, and 1 becomes 0. A delay of -0.25 is
    // just flipped to 0.25.
    struct Track {
        double scale, delay, storedScale, storedDelay;
    } tracks[] = {{0, 0.25, 1, 0.75}, {-1, -0.25, 1, 0.25}, {NAN, 1, 1, 0}, {2, 0, 2, 0}};
    for (const auto& t : tracks) {
        MovementBoneData track;
        track.setValues(t.scale, t.delay);
        EXPECT_EQ(track.scale, t.storedScale);
        EXPECT_EQ(track.delay, t.storedDelay);
    }
}
