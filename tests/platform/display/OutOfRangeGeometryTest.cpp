// Numbers that no coordinate, size or scale can hold (infinite once drawn in single precision):
// every reader of geometry refuses them with a trace naming the file and the element.
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/ui/LayoutLoader.h"
#include "zentho/skeletal/objects/XMLDataParser.h"
#include "zentho/skeletal/textures/GpuTextureAtlas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using zentho::skeletal::objects::SkeletonData;
using zentho::skeletal::objects::XMLDataParser;

namespace {

// 1e39 is a valid double but lies above the largest float, about 3.4e38. The region "ok" has a NaN
// pivot and must still be kept: a width out of range drops a region, an unreadable pivot does not.
const char* kAtlas = R"(<TextureAtlas name="a" width="64" height="64">
    <SubTexture name="wide" x="0" y="0" width="1e39" height="4"/>
    <SubTexture name="ok" x="0" y="0" width="4" height="4" pX="NaN"/></TextureAtlas>)";

// Bone, display and keyframe each carry one value out of range. The bone's y of 2 and the
// keyframe's x of 3 are good neighbours that must survive.
const char* kSkeleton = R"(<skeleton name="s" frameRate="10"><armatures><armature name="A">
    <b name="b" x="1e39" y="2"><d name="D" pX="-1e39"/></b></armature></armatures>
    <animations><animation name="A"><mov name="m" dr="2"><b name="b"><f cX="-1e39" x="3"/></b></mov></animation>
    </animations></skeleton>)";

// Answers every name with a small white picture, so an Image in a layout cannot fail for want of a
// texture.
struct AnyTexture : TextureProvider {
    std::shared_ptr<Texture> getTexture(const std::string&) const override {
        return Texture::solid(4, 4, ~0u);
    }
};

// Puts the node in as the only child of a root Sprite, which is why the expected traces call it
// layout/children[0].
std::shared_ptr<DisplayObjectContainer> layout(const std::string& node) {
    return LayoutLoader(std::make_shared<AnyTexture>())
        .build(R"({"layout": {"cls": "Sprite", "children": [)" + node + "]}}", "veil.json");
}

// Parses afresh on every call, so that the traces fall into the capture of the case that asks.
std::shared_ptr<SkeletonData> skeleton() {
    return XMLDataParser::parseSkeletonText(kSkeleton, "s.xml");
}

// One reader and the trace it must leave. The functions run only in the loop below, once a capture
// is open.
struct Case {
    const char* what;
    std::function<bool()> readsRefusingIt; // reads the file; whether the value was refused and the rest kept
    const char* trace;
};

} // namespace

TEST(OutOfRangeGeometry, EveryReaderRefusesItWithATraceNamingFileAndElement) {
    const Case cases[] = {
        {"display atlas region",
         [] {
             auto atlas = TextureAtlas::fromXml(Texture::solid(64, 64, ~0u), kAtlas, "ui.xml");
             // Only the region with the bad width may be missing; the rest of the atlas has to
             // load.
             return !atlas->getTexture("wide") && atlas->getTexture("ok");
         },
         "ui.xml: <SubTexture name=\"wide\">: \"width\" 1e39 is out of range; the region is left out"},
        {"skeletal atlas region",
         [] {
             auto atlas = zentho::skeletal::textures::GpuTextureAtlas::fromData(
                 std::make_shared<TextureSource>(64, 64, std::vector<std::uint8_t>{}), kAtlas, "units.xml");
             return atlas && !atlas->getRegion("wide") && atlas->getRegion("ok");
         },
         "units.xml: <SubTexture name=\"wide\">: \"width\" 1e39 is out of range; the region is left out"},
        {"skeleton bone pose",
         [] {
             const auto read = skeleton();
             const auto& node = read->getArmatureData("A")->getBoneData("b")->node;
             // The bad x falls back to 0 and the y beside it is kept.
             return node.x == 0 && node.y == 2;
         },
         "s.xml: armature \"A\" bone \"b\": \"x\" 1e39 is out of range; it reads as 0"},
        {"skeleton display pivot", [] { return skeleton()->getDisplayData("D")->pivotX == 0; },
         "s.xml: armature \"A\" bone \"b\" display \"D\": \"pX\" -1e39 is out of range; it reads as 0"},
        {"skeleton keyframe",
         [] {
             const auto read = skeleton();
             const auto& frame = read->getAnimationData("A")
                                     ->getMovementData("m")
                                     ->movementBoneDataList()
                                     .getData("b")
                                     ->frameList.at(0);
             // The refused cX reads as 1, and less the bind scale of 1 that leaves 0. The bone's
             // own x was refused and reads as 0, so the keyframe's 3 stays 3.
             return frame.node.scaleX == 0 && frame.node.x == 3; // offsets from the bind pose
         },
         "s.xml: armature \"A\" movement \"m\" track \"b\" keyframe 0: \"cX\" -1e39 is out of range; it "
         "reads as 1"},
        {"layout param",
         [] {
             // scaleX is refused and keeps its default of 1, while scaleY is still applied. A bad
             // constructor argument, in the next case, costs the whole node instead.
             auto view = layout(R"({"cls": "Image", "constructorParams": [{"textureName": "t"}],
                                    "params": {"name": "veil", "scaleX": 1e39, "scaleY": 3}})");
             auto veil = view->getChildByName("veil");
             return veil && veil->scaleX() == 1 && veil->scaleY() == 3;
         },
         "veil.json: node layout/children[0] (Image \"veil\"): \"scaleX\": the number 1e+39 is out of range"},
        {"layout constructor argument",
         [] { return layout(R"({"cls": "Quad", "constructorParams": [1e39, 4]})")->numChildren() == 0; },
         "veil.json: node layout/children[0] (Quad): the number 1e+39 is out of range; built without it"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a trace left by an earlier reader cannot satisfy a later
        // one.
        TraceCapture traces;
        EXPECT_TRUE(c.readsRefusingIt()) << c.what;
        // On failure the last trace is printed, which usually shows how the wording differs.
        EXPECT_TRUE(traces.contains(c.trace))
            << c.what << "\n"
            << (traces.lines().empty() ? "(no trace)" : traces.lines().back());
    }
}
