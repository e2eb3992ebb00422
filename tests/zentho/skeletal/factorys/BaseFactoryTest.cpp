/*
 * Builds armatures from small skeleton and atlas texts and checks which atlas, skeleton and
 * animation the factory picks, where the pictures end up when drawn, and what it reports when a
 * part cannot be built. The fixture registers skeletons first by order and atlases by name, and
 * the lookups in the tests depend on both. The ArmatureManager tests share one static instance, so
 * they reset it before use and again at the end. The nesting tests generate their skeletons and
 * count the armatures that were really built.
 */
#include "../../../support/TempDir.h"
#include "../SkeletalTestKit.h"

#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/utils/TransformUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

using namespace zentho::skeletal;
using skeletal_test::atlas;

namespace {

// Tank has no animation in this skeleton, so one has to come from elsewhere. Shared is in both
// skeletons but with a different bone in each, s here and o in the other, which shows where a
// build came from.
const char* kUnits = R"(<skeleton name="units" frameRate="10"><armatures>
    <armature name="Tank"><b name="hull" kX="17" kY="6" pX="2" pY="3"><d name="Hull" pX="5" pY="7"/><d name="Turret"/></b>
      <b name="gun" parent="hull" x="4"><d name="Gun" pX="NaN" pY="NaN"/></b></armature>
    <armature name="Shared"><b name="s"/></armature>
  </armatures></skeleton>)";
// The parser reports an animation that has no armature of its name, so an empty Tank stands beside
// the Tank animation. This skeleton is registered second, so a plain build of Tank still takes the
// bones from units.
const char* kOther = R"(<skeleton name="other" frameRate="10"><armatures>
    <armature name="Shared"><b name="o"/></armature><armature name="Tank"/><armature name="Blank"><b name="z"><d name="Empty"/></b></armature>
  </armatures><animations><animation name="Tank"><mov name="fromOther" dr="1"/></animation></animations></skeleton>)";
const char* kUnitsAtlas = R"(<TextureAtlas name="units" width="64" height="64">
    <SubTexture name="Hull" x="0" y="0" width="10" height="8"/>
    <SubTexture name="Turret" x="10" y="0" width="6" height="6"/>
    <SubTexture name="Gun" x="20" y="0" width="4" height="2" pX="1" pY="1"/></TextureAtlas>)";
// The zero width is what makes Empty a blank region, although its height is 4.
const char* kOtherAtlas = R"(<TextureAtlas name="other" width="8" height="8">
    <SubTexture name="Empty" x="0" y="0" width="0" height="4"/></TextureAtlas>)";

// red and blue have the same regions and the same name inside their XML, so only the name given at
// registration tells them apart. The third atlas is added without a name and is then found as
// "other", the name in its own XML.
struct FactoryTest : ::testing::Test {
    factorys::BaseFactory factory;
    std::shared_ptr<textures::GpuTextureAtlas> red = atlas(kUnitsAtlas, 0xff0000ff, "red");
    std::shared_ptr<textures::GpuTextureAtlas> blue = atlas(kUnitsAtlas, 0x0000ffff, "blue");
    void SetUp() override {
        factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(kUnits, "units.xml"));
        factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(kOther, "other.xml"));
        factory.addTextureAtlas(red, "red");
        factory.addTextureAtlas(blue, "blue");
        factory.addTextureAtlas(atlas(kOtherAtlas));
    }
    // Takes the first child of the sprite a bone shows. The result is null when the display is
    // missing, is not a sprite, or holds something other than an image first.
    static std::shared_ptr<platform::Image> imageOf(const Bone* bone) {
        auto sprite = std::dynamic_pointer_cast<platform::Sprite>(bone->display());
        return sprite ? std::dynamic_pointer_cast<platform::Image>(sprite->getChildAt(0)) : nullptr;
    }
};

} // namespace

TEST_F(FactoryTest, BuildsFromTheColourAtlasItIsGiven) {
    platform::TraceCapture traces;
    auto tank = factory.buildArmature("Tank", {}, {}, "red");
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->name, "Tank");
    auto hull = imageOf(tank->getBone("hull"));
    ASSERT_TRUE(hull);
    EXPECT_EQ(hull->texture()->source(), red->get_atlas()->texture()->source());
    EXPECT_EQ(hull->texture()->region(), (platform::Rectangle{0, 0, 10, 8}));
    EXPECT_EQ(hull->x(), -5); // the file's display pivot
    EXPECT_EQ(hull->y(), -7);
    // Gun's region has pX 1, and the picture is moved back by that much, to -1.
    EXPECT_EQ(imageOf(tank->getBone("gun"))->x(), -1); // NaN pivot: the region's own
    // Both slots hold pictures; slot 0 is shown.
    Bone* bone = tank->getBone("hull");
    EXPECT_EQ(bone->displayIndex(), 0);
    // The bone's display now leads to the second picture, Turret, whose region starts at x 10 in
    // the atlas.
    bone->changeDisplay(1);
    EXPECT_EQ(imageOf(bone)->texture()->region().x, 10);

    // Same regions as before, so the texture source is what proves that the other atlas was used.
    auto blueTank = factory.buildArmature("Tank", {}, {}, "blue");
    EXPECT_EQ(imageOf(blueTank->getBone("hull"))->texture()->source(),
              blue->get_atlas()->texture()->source());
    // Another skeleton's animation of the same name is taken when the own skeleton has none.
    EXPECT_EQ(tank->animation().movementList(), (std::vector<std::string>{"fromOther"}));
    EXPECT_TRUE(factory.errors().empty());

    // Without a colour there is no atlas under the skeleton's own name.
    auto plain = factory.buildArmature("Tank");
    // The armature is still built and only its pictures are absent. Tank lists three displays, yet
    // one error is recorded, naming the atlas that was looked for.
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getBone("hull")->display(), nullptr);
    ASSERT_EQ(factory.errors().size(), 1u);
    EXPECT_NE(factory.errors()[0].find("\"units\""), std::string::npos);
}

TEST_F(FactoryTest, FindsArmaturesByRegistrationOrderOrByNamedSkeleton) {
    // With no skeleton named, the first registered one that has the armature wins, which is units
    // with bone s.
    EXPECT_TRUE(factory.buildArmature("Shared")->getBone("s"));
    EXPECT_TRUE(factory.buildArmature("Shared", {}, "other")->getBone("o"));
    // Gun is a display name in units, not an armature, so it is not found.
    EXPECT_FALSE(factory.buildArmature("Gun", {}, "units"));
    EXPECT_FALSE(factory.buildArmature("Nobody"));
    EXPECT_FALSE(factory.buildArmature("Shared", {}, "unregistered"));
}

TEST_F(FactoryTest, BlankRegionAbandonsTheBuild) {
    platform::TraceCapture traces;
    // The zero-width region makes generateTextureDisplay throw. buildArmature does not let that
    // out: it returns null and leaves a trace line.
    EXPECT_FALSE(factory.buildArmature("Blank"));
    EXPECT_TRUE(traces.contains("Empty Blank bones breaks batching!"));
    EXPECT_THROW(factory.generateTextureDisplay(factory.getTextureAtlas("other"), "Empty", 0, 0),
                 std::runtime_error);
    // A name the atlas does not have is a milder case than a blank region: null and no exception.
    EXPECT_EQ(factory.generateTextureDisplay(red.get(), "Nope", 0, 0), nullptr);
}

// The drawn corners of a skewed, pivoted picture in an armature mirrored by its owner.
TEST_F(FactoryTest, DrawsSkewedPivotedMirroredPictures) {
    auto tank = factory.buildArmature("Tank", {}, {}, "red");
    // Index -1 shows nothing, so the hull is the only picture left and the batch holds exactly its
    // four corners.
    tank->getBone("gun")->changeDisplay(-1);
    Bone* hull = tank->getBone("hull");
    hull->node.scaleY = -2; // scales add: bind 1 - 2 gives a mirrored -1
    tank->update();
    auto stage = std::make_shared<platform::Sprite>();
    stage->setPosition(100, 50);
    stage->setScaleX(-1);
    stage->addChild(tank->display());

    skeletal_test::CaptureTarget target;
    stage->render(target, platform::RenderState{});
    ASSERT_EQ(target.batches.size(), 1u);
    const auto& v = target.batches[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(target.batches[0].source, red->get_atlas()->texture()->source().get());

    // Expected: the bone matrix, shifted by its pivot (2, 3), after the picture's offset (-5, -7),
    // then the owner's mirror and position.
    objects::BoneTransform pose;
    const double deg = 3.14159265358979323846 / 180;
    // 17 and 6 are the hull's kX and kY, given in degrees in the file and turned to radians here.
    // The last value is the bind scale 1 plus the -2 set above.
    pose.setValues(0, 0, 17 * deg, 6 * deg, 1, -1);
    platform::Matrix bone;
    utils::TransformUtils::nodeToMatrix(pose, bone);
    // The pivot goes through the skew and scale before it is taken off, so the local point (2, 3)
    // lands where (0, 0) was before.
    bone.tx -= bone.a * 2 + bone.c * 3;
    bone.ty -= bone.b * 2 + bone.d * 3;
    // The steps apply from left to right. The last one maps x to 100 - x and y to 50 + y, so
    // changing the order would move the mirrored picture.
    const platform::Matrix world =
        platform::Matrix::translation(-5, -7).then(bone).then({-1, 0, 0, 1, 100, 50});
    std::vector<std::pair<double, double>> expected, got;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 8.0}, {10.0, 8.0}}) {
        const auto p = world.transformPoint(x, y);
        expected.emplace_back(p.x, p.y);
    }
    for (const auto& vertex : v)
        got.emplace_back(vertex.x, vertex.y);
    // Sorting both lists pairs the corners by place, so the test does not depend on the order in
    // which a quad writes its vertices.
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-3);
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-3);
    }
}

TEST(ArmatureManager, OneFactoryRegistersAtlasesUnderGivenNames) {
    auto& manager = factorys::ArmatureManager::get_instance();
    EXPECT_EQ(&manager, &factorys::ArmatureManager::instance());
    // The instance is shared by the whole test program, so errors and atlases left by earlier
    // tests must go before any are counted. The reference taken above stays usable after the
    // reset.
    factorys::ArmatureManager::reset();
    platform::TraceCapture traces;
    EXPECT_FALSE(manager.parseSkeleton("no/such/skeleton.xml"));
    EXPECT_FALSE(manager.parseTexture("no/such/texture.xml", "no/such/texture.png", "red"));
    EXPECT_EQ(manager.getTextureAtlas("red"), nullptr);
    ASSERT_EQ(manager.errors().size(), 2u);
    EXPECT_NE(manager.errors()[0].find("no/such/skeleton.xml"), std::string::npos);
    // Both texture files are absent, and the message has to name the picture file.
    EXPECT_NE(manager.errors()[1].find("no/such/texture.png"), std::string::npos);
    factorys::ArmatureManager::reset();
    EXPECT_TRUE(manager.errors().empty());
}

namespace {
// Armatures N0..N{count-1}; each shows the next in `width` bones beside a picture of its own.
std::string nestingSkeleton(int count, int width) {
    std::string xml = R"(<skeleton name="nest" frameRate="10"><armatures>)";
    for (int i = 0; i < count; ++i) {
        xml += "<armature name=\"N" + std::to_string(i) + "\"><b name=\"pic\"><d name=\"Gun\"/></b>";
        // The last armature gets no slots, as there is no N{count} to show. With count 4 and width
        // 3 the levels hold 1, 3, 9 and 27 armatures, 40 in all.
        for (int k = 0; i + 1 < count && k < width; ++k)
            xml += "<b name=\"slot" + std::to_string(k) + "\"><d name=\"N" + std::to_string(i + 1) +
                   "\" isArmature=\"1\"/></b>";
        xml += "</armature>";
    }
    return xml + "</armatures></skeleton>";
}

struct NestedCount {
    int armatures = 0;
    int depth = 0;
    int unsorted = 0; // armatures whose sprite holds none of their bones' displays
    bool operator==(const NestedCount&) const = default;
};

// Counts an armature and everything shown below it by recursion. Armatures and unsorted ones add
// up over the bones, while depth takes the deepest branch plus one. For count 4 and width 3 the
// innermost gives 1 and depth 1, its owner 4 and 2, the next 13 and 3, the root 40 and 4.
NestedCount countNested(const Armature& armature) {
    NestedCount total{1, 1, armature.display()->numChildren() == 0 ? 1 : 0};
    for (const auto& bone : armature.boneDepthList())
        if (auto nested = bone->childArmature()) {
            const NestedCount below = countNested(*nested);
            total.armatures += below.armatures;
            total.depth = std::max(total.depth, below.depth + 1);
            total.unsorted += below.unsorted;
        }
    return total;
}
} // namespace

// Each armature showing the next twice (2^22 of them unbounded), a chain far deeper than any set,
// and a tree within the bounds: built once from the outermost armature, every shown one sorted.
TEST(FactoryBounds, NestingPastTheBoundsIsTracedOnceAndLeftEmpty) {
    // built lists armatures, depth and unsorted. Ten full levels of width 2 already hold 1023
    // armatures, so depth 16 within 1024 means some branches go much deeper than others. The chain
    // of 3000 meets the level bound at 16 long before the armature bound. The last tree stays
    // under both.
    const struct {
        int count, width;
        NestedCount built;
        bool traced;
    } cases[] = {{23, 2, {1024, 16, 0}, true}, {3000, 1, {16, 16, 0}, true}, {4, 3, {40, 4, 0}, false}};
    for (const auto& c : cases) {
        factorys::BaseFactory factory;
        factory.addSkeletonData(
            objects::XMLDataParser::parseSkeletonText(nestingSkeleton(c.count, c.width), "nest.xml"));
        factory.addTextureAtlas(atlas(kUnitsAtlas), "nest");
        platform::TraceCapture traces;
        auto root = factory.buildArmature("N0");
        // Passing a bound does not fail the build: the root is still returned, with the slots past
        // the bound left empty.
        ASSERT_TRUE(root) << c.count;
        EXPECT_EQ(countNested(*root), c.built) << c.count;
        EXPECT_EQ(traces.contains("armature \"N0\" would hold more than 16 levels or 1024 armatures"),
                  c.traced)
            << c.count;
        // One error per build, however many slots were left empty.
        EXPECT_EQ(factory.errors().size(), c.traced ? 1u : 0u) << c.count;
    }
}

// A skeleton file read ahead on a worker gives what reading it at parse time gives: the same
// skeleton, the same refusals in the same order, traced only when it is parsed.
TEST(ArmatureManager, APrefetchedSkeletonParsesAsIfReadThen) {
    testsupport::TempDir dir;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / name) << text;
        return (dir.path() / name).string();
    };
    const auto good = write("good.xml", skeletal_test::readData("rig.xml"));
    const auto bad = write("bad.xml", "<skeleton name=\"bad\" frameRate=\"0\"/>");
    auto& manager = factorys::ArmatureManager::get_instance();
    auto parseAll = [&](bool ahead) {
        // Each run starts from an empty manager, or the second would also list the errors of the
        // first.
        factorys::ArmatureManager::reset();
        platform::TraceCapture traces;
        if (ahead)
            for (const auto& file : {good, bad, (dir.path() / "none.xml").string()})
                factorys::ArmatureManager::prefetchSkeleton(file);
        // In the read-ahead run this shows that prefetching alone reports nothing, even for the
        // refused file and the absent one.
        EXPECT_TRUE(traces.lines().empty());
        EXPECT_TRUE(manager.parseSkeleton(good));
        EXPECT_FALSE(manager.parseSkeleton(bad));
        EXPECT_FALSE(manager.parseSkeleton((dir.path() / "none.xml").string()));
        EXPECT_TRUE(manager.getSkeletonData("rig"));
        return std::make_pair(manager.errors(), traces.lines());
    };
    const auto now = parseAll(false), ahead = parseAll(true);
    EXPECT_EQ(ahead.first, now.first);
    EXPECT_EQ(ahead.second, now.second);
    // The refusals are the frame rate of 0 and the absent file. Checking the count keeps the
    // comparisons above from passing on two empty lists.
    EXPECT_EQ(now.first.size(), 2u);
    factorys::ArmatureManager::reset();
}
