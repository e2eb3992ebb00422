/*
 * Loads small atlas descriptions written inline and checks the regions that come out. The GPU
 * atlas takes a picture and the XML text together, while the bitmap atlas is built from an element
 * that is already parsed. One test feeds the same text to the interface atlas and compares the two
 * readers field by field, so a change to how one of them parses has to be made in both. Refused
 * input is judged by the returned value, the error list and the captured traces.
 */
#include "../SkeletalTestKit.h"

#include "platform/Trace.h"
#include "platform/display/TextureAtlas.h"
#include "zentho/skeletal/textures/BitmapTextureAtlas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zentho::skeletal::textures;

// Tile ids count the SubTexture elements from zero, so the first A, B and the second A get 0, 1
// and 2. The second A keeps the id of its own place and does not inherit the 0 of the first.
TEST(GpuTextureAtlas, RegionsWithTileIdsPivotsAndLaterDuplicates) {
    auto atlas = skeletal_test::atlas(R"(<TextureAtlas name="set" width="64px" height="32">
        <SubTexture name="A" x="0" y="0" width="8" height="8"/>
        <SubTexture name="B" x="8" y="0" width="4" height="6" pX="2" pY="3.5"/>
        <SubTexture name="A" x="16" y="0" width="2" height="2"/>
        <SubTexture name="C" x="20" y="1" width="3" height="0"/></TextureAtlas>)");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->get_name(), "set");
    EXPECT_EQ(atlas->width(), 64);
    const SubTextureData* b = atlas->getRegion("B");
    ASSERT_TRUE(b);
    // The cast compares the rectangle part alone; pivots and tile id need the separate checks
    // below.
    EXPECT_EQ(static_cast<const platform::Rectangle&>(*b), (platform::Rectangle{8, 0, 4, 6}));
    EXPECT_EQ(b->pivotX, 2);
    EXPECT_EQ(b->pivotY, 3.5);
    EXPECT_EQ(b->tileId, 1);
    const SubTextureData* a = atlas->getRegion("A");
    EXPECT_EQ(a->x, 16); // the later region of a name replaces the earlier one, in both maps
    EXPECT_EQ(a->tileId, 2);
    EXPECT_EQ(a->pivotX, 0);
    EXPECT_EQ(atlas->getRegionTexture("A")->region().x, 16);
    EXPECT_EQ(atlas->getRegion("C")->height, 0); // accepted here; the factory refuses to draw it
    EXPECT_EQ(atlas->getRegion("D"), nullptr);
    EXPECT_EQ(atlas->getRegion(""), nullptr);
}

TEST(GpuTextureAtlas, BrokenFilesAreNotMade) {
    // In order: the root has no name, the region has no height, the XML is never closed. Each must
    // give exactly one error, and that error must carry the file name passed in.
    const char* broken[] = {
        R"(<TextureAtlas width="8" height="8"/>)",
        R"(<TextureAtlas name="x" width="8" height="8"><SubTexture name="A" x="0" y="0" width="8"/></TextureAtlas>)",
        R"(<TextureAtlas name="x")",
    };
    for (const char* xml : broken) {
        platform::TraceCapture traces;
        std::vector<std::string> errors;
        EXPECT_FALSE(
            GpuTextureAtlas::fromData(skeletal_test::solidPicture(8, 8, 0, "p"), xml, "atlas.xml", &errors));
        ASSERT_EQ(errors.size(), 1u) << xml;
        EXPECT_NE(errors[0].find("atlas.xml"), std::string::npos);
    }
}

// The interface atlases and the skeletal ones read the same file alike: regions, their order, tile
// ids counting a refused region, pivots, NaN kept, and the same refusals and errors naming the element.
TEST(GpuTextureAtlas, ReadsAFileAsTheInterfaceAtlasDoes) {
    // Atlas sizes stop at the first non-digit, so "16e1" is 16 and not 160. Region numbers do
    // accept an exponent: 1e39 is understood and then refused, without failing the file.
    const std::string xml = R"(<TextureAtlas name="both" width="32px" height="16e1">
        <SubTexture name="A" x="1" y="2" width="3" height="4" pX="9"/>
        <SubTexture name="wide" x="0" y="0" width="1e39" height="4"/>
        <SubTexture name="B" x="4px" y="y" width="2" height="2" pX="1.5" pY="-2"/>
        <SubTexture name="A" x="8" y="0" width="5" height="6"/></TextureAtlas>)";
    platform::TraceCapture traces;
    auto skeletal = skeletal_test::atlas(xml);
    auto ui = platform::TextureAtlas::fromXml(
        platform::Texture::fromSource(skeletal_test::solidPicture(64, 64, 0, "p")), xml, "ui.xml");
    ASSERT_TRUE(skeletal);
    EXPECT_EQ(skeletal->regionNames(), ui->getNames());
    EXPECT_EQ(ui->getNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(skeletal->width(), ui->declaredWidth());
    EXPECT_EQ(ui->declaredHeight(), 16); // sizes are leading digits
    EXPECT_EQ(skeletal->height(), 16);
    // y is not compared in this loop: it is NaN for B, and NaN is unequal even to itself, so
    // EXPECT_EQ would fail on matching results.
    for (const std::string name : {"A", "B"}) {
        const SubTextureData* s = skeletal->getRegion(name);
        const platform::AtlasRegion* u = ui->getRegion(name);
        ASSERT_TRUE(s && u) << name;
        EXPECT_EQ(s->tileId, u->tileId) << name;
        EXPECT_EQ(s->pivotX, u->pivotX) << name;
        EXPECT_EQ(s->pivotY, u->pivotY) << name;
        EXPECT_EQ(s->x, u->rect.x) << name;
        EXPECT_EQ(s->width, u->rect.width) << name;
    }
    // The refused "wide" still uses up tile id 1, so B has 2 and the last A has 3.
    EXPECT_EQ(skeletal->getRegion("A")->tileId, 3);
    EXPECT_EQ(skeletal->getRegion("B")->x, 4);
    EXPECT_TRUE(std::isnan(skeletal->getRegion("B")->y));
    EXPECT_TRUE(std::isnan(ui->getRegion("B")->rect.y));
    EXPECT_EQ(skeletal->getRegion("B")->pivotY, -2);
    EXPECT_EQ(skeletal->getRegion("A")->pivotX, 0); // the later "A" replaced the earlier whole
    EXPECT_TRUE(traces.contains("atlas.xml: <SubTexture name=\"wide\">: \"width\" 1e39 is out of range"));
    EXPECT_TRUE(traces.contains("ui.xml: <SubTexture name=\"wide\">: \"width\" 1e39 is out of range"));

    const std::string broken = R"(<TextureAtlas name="x" width="8" height="8">
        <SubTexture name="A" x="0" y="0" width="8"/></TextureAtlas>)";
    platform::TraceCapture brokenTraces;
    std::vector<std::string> errors;
    EXPECT_FALSE(
        GpuTextureAtlas::fromData(skeletal_test::solidPicture(8, 8, 0, "p"), broken, "atlas.xml", &errors));
    // Failure looks different here: the interface atlas returns an object without regions, where
    // fromData returns something that tests false.
    EXPECT_TRUE(platform::TextureAtlas::fromXml(nullptr, broken, "ui.xml")->empty());
    EXPECT_TRUE(brokenTraces.contains("atlas.xml: <SubTexture name=\"A\"> has no \"height\""));
    EXPECT_TRUE(brokenTraces.contains("ui.xml: <SubTexture name=\"A\"> has no \"height\""));
}

TEST(BitmapTextureAtlas, ReadsTheSameFileOverAPlainPicture) {
    pugi::xml_document doc;
    doc.load_string(
        R"(<TextureAtlas name="b" width="8" height="8"><SubTexture name="A" x="1" y="2" width="3" height="4"/>
        </TextureAtlas>)");
    BitmapTextureAtlas atlas(skeletal_test::solidPicture(8, 8, 0, "p"), doc.document_element());
    EXPECT_EQ(atlas.get_name(), "b");
    // A constructor has no null to return, so a failed read has to be looked for in error().
    EXPECT_TRUE(atlas.error().empty());
    EXPECT_EQ(atlas.getRegionTexture("A")->region(), (platform::Rectangle{1, 2, 3, 4}));
    EXPECT_EQ(atlas.getRegion("Z"), nullptr);
}
