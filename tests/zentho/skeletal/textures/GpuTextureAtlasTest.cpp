#include "../SkeletalTestKit.h"

#include "platform/Trace.h"
#include "zentho/skeletal/textures/BitmapTextureAtlas.h"

#include <gtest/gtest.h>

using namespace zentho::skeletal::textures;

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

TEST(BitmapTextureAtlas, ReadsTheSameFileOverAPlainPicture) {
    pugi::xml_document doc;
    doc.load_string(
        R"(<TextureAtlas name="b" width="8" height="8"><SubTexture name="A" x="1" y="2" width="3" height="4"/>
        </TextureAtlas>)");
    BitmapTextureAtlas atlas(skeletal_test::solidPicture(8, 8, 0, "p"), doc.document_element());
    EXPECT_EQ(atlas.get_name(), "b");
    EXPECT_TRUE(atlas.error().empty());
    EXPECT_EQ(atlas.getRegionTexture("A")->region(), (platform::Rectangle{1, 2, 3, 4}));
    EXPECT_EQ(atlas.getRegion("Z"), nullptr);
}
