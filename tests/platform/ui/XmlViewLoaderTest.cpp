/*
 * Builds views from XML text and checks the controls, their layout and the traced messages. The
 * fixture holds one loader with two known textures and one trace capture, and its build() wraps a
 * fragment in a root element. Tests then look controls up by name and class, and call validate()
 * before they read positions. Faulty input must always give a view, with a trace for what was
 * dropped or defaulted. The capture gathers messages over all builds of a test, so a test that
 * checks one build after another clears it in between.
 */
#include "platform/ui/XmlViewLoader.h"

#include "../../support/TempDir.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using platform::XmlView;
using platform::XmlViewLoader;

namespace {

// Knows a 40 x 20 "plate" and a 10 x 10 "dot".
struct FakeTextures : platform::TextureProvider {
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override {
        // Being static, the map is filled on the first call, and later calls hand out the same
        // texture objects.
        static const std::map<std::string, std::shared_ptr<platform::Texture>> known = {
            {"plate", platform::Texture::solid(40, 20, 0x808080ff)},
            {"dot", platform::Texture::solid(10, 10, 0xffffffff)}};
        auto it = known.find(name);
        return it == known.end() ? nullptr : it->second;
    }
};

// The test framework makes a new fixture object for each test, so no trace carries over from one
// test to the next. The loader is declared first and is therefore ready before the capture starts.
struct XmlViewLoaderTest : ::testing::Test {
    // The attributes go directly behind "<view", so a non-empty rootAttributes must begin with a
    // space: ` anchor="top"` gives `<view anchor="top">`. The body is inserted unescaped and must
    // be valid XML content.
    std::unique_ptr<XmlView> build(const std::string& body, const std::string& rootAttributes = "") {
        return loader.build("<view" + rootAttributes + ">" + body + "</view>", "test/View.xml");
    }
    XmlViewLoader loader{std::make_shared<FakeTextures>()};
    platform::TraceCapture traces;
};

TEST_F(XmlViewLoaderTest, BuildsTheControlsAndFindsThemByNameAndKind) {
    auto view = build(R"(
        <panel name="Plate" background="plate" grid="4,4,32,12" x="5" y="6" padding="3" gap="2">
          <image name="Dot" texture="dot" alpha="0.5"/>
          <text name="Title" text="Hello" size="18" color="#ff8000" align="center" touchable="false"/>
        </panel>
        <box name="Row" layout="vertical" visible="false"/>)");
    // The message after << is evaluated only when the check fails, and then there is at least one
    // line, so front() has something to return.
    EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();
    auto* plate = view->find<platform::Panel>("Plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->x(), 5);
    EXPECT_EQ(plate->y(), 6);
    EXPECT_NE(plate->background(), nullptr);
    auto* title = view->findText("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(title->fontSize(), 18);
    EXPECT_EQ(title->color(), 0xff8000u);
    EXPECT_FALSE(title->touchable());
    // The image sits inside the panel, so this also shows that find() searches below the top
    // level.
    EXPECT_DOUBLE_EQ(view->find<platform::Image>("Dot")->alpha(), 0.5);
    EXPECT_EQ(view->findText("Dot"), nullptr); // the name, but not a text
    EXPECT_EQ(view->findText("Missing"), nullptr);
    EXPECT_FALSE(view->find<platform::LayoutGroup>("Row")->visible());
}

TEST_F(XmlViewLoaderTest, LaysOutItsGroupsAndHangsFromItsAnchor) {
    // The pivot follows from the 22 x 16 box: "top" puts it at the middle of the upper edge, 22 /
    // 2 = 11 and 0, and "center" at 11 and 16 / 2 = 8. Without an anchor it stays at the top left
    // corner.
    const struct {
        const char* anchor;
        double pivotX, pivotY;
    } cases[] = {{"", 0, 0}, {R"( anchor="top")", 11, 0}, {R"( anchor="center")", 11, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        // Two dots in a row, 3 apart, inside a padding of 2 (sides) and 3 (top and bottom): the
        // box is 22 x 16.
        auto view = build(
            R"(<box name="Row" gap="3" paddingLeft="2" paddingRight="2" paddingTop="3" paddingBottom="3">
                               <image name="A" texture="dot"/><image name="B" texture="dot" width="5"/>
                             </box>)",
            c.anchor);
        view->validate();
        EXPECT_EQ(view->find<platform::Image>("A")->x(), 2);
        // Left padding, first dot and gap: 2 + 10 + 3 = 15. The box names no layout, so this also
        // fixes the default as a horizontal row.
        EXPECT_EQ(view->find<platform::Image>("B")->x(), 15);
        EXPECT_EQ(view->find<platform::Image>("B")->y(), 3);
        const auto box = view->find<platform::LayoutGroup>("Row")->getBounds(view->sprite().get());
        // 2 + 10 + 3 + 5 + 2 = 22, where the 5 is the width set on the second dot in place of its
        // texture's 10. The height is 3 + 10 + 3 = 16.
        EXPECT_EQ(box.width, 22);
        EXPECT_EQ(box.height, 16);
        EXPECT_DOUBLE_EQ(view->sprite()->pivotX(), c.pivotX);
        EXPECT_DOUBLE_EQ(view->sprite()->pivotY(), c.pivotY);
    }
}

TEST_F(XmlViewLoaderTest, DamagedViewsAreTracedWithTheirPathAndDefaulted) {
    // A fault should cost no more than the part it touches. Text without a usable root gives an
    // empty view, an unknown element or an image without its texture is left out, and a bad
    // attribute falls back to a default while its control stays. The trace column is a substring,
    // so a case may quote only the part that matters.
    const struct {
        const char* name;
        std::string file;
        const char* trace;
        const char* kept; // a control still built, or "" for an empty view
    } cases[] = {
        {"no XML", "<view><panel>", "test/View.xml: not an XML view", ""},
        {"empty file", "", "not an XML view", ""},
        {"another root", "<layout><text name=\"T\"/></layout>", "the root element is <layout>, not <view>",
         ""},
        {"unknown element", "<view><button name=\"B\"><text name=\"In\"/></button><text name=\"T\"/></view>",
         "view/button[0]: unknown element <button>; left out with what it holds", "T"},
        {"a view inside", "<view><view name=\"V\"/><text name=\"T\"/></view>",
         "view/view[0]: unknown element", "T"},
        {"unknown attribute", "<view><text name=\"T\" font-size=\"3\"/></view>",
         "view/text[0]: unknown attribute \"font-size\" of <text>; ignored", "T"},
        {"no number", "<view><text name=\"T\" x=\"left\"/></view>", "\"x\" is \"left\", no number", "T"},
        {"not finite", "<view><text name=\"T\" size=\"inf\"/></view>", "\"size\" is \"inf\", no number", "T"},
        {"no flag", "<view><text name=\"T\" visible=\"maybe\"/></view>", "neither true nor false", "T"},
        {"no colour", "<view><text name=\"T\" color=\"purple\"/></view>", "\"color\" is \"purple\"", "T"},
        {"no alignment", "<view><text name=\"T\" align=\"justify\"/></view>", "\"align\" is \"justify\"",
         "T"},
        {"missing picture", "<view><image name=\"I\" texture=\"nope\"/><text name=\"T\"/></view>",
         "view/image[0]: no texture \"nope\"; left out", "T"},
        {"missing background", "<view><panel name=\"P\" background=\"nope\"/></view>", "no texture \"nope\"",
         "P"},
        {"three-number grid", "<view><panel name=\"P\" background=\"plate\" grid=\"1,2,3\"/></view>",
         "not four numbers", "P"},
        {"unknown layout", "<view><box name=\"B\" layout=\"diagonal\"/></view>", "horizontal is used", "B"},
        {"layout that takes no gap", "<view><box name=\"B\" layout=\"anchor\" gap=\"3\"/></view>",
         "the layout keeps its defaults", "B"},
        {"elements inside a text", "<view><text name=\"T\"><image texture=\"dot\"/></text></view>",
         "view/text[0]/image[0]: a <text> holds no elements", "T"},
        {"unknown anchor", "<view anchor=\"middle\"><text name=\"T\"/></view>", "topLeft is used", "T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a message from an earlier case could satisfy a later one; the first two
        // cases, for instance, both look for "not an XML view".
        traces.clear();
        // Calls the loader directly, because the fixture's build() would add a root element and
        // several cases are about the root itself.
        auto view = loader.build(c.file, "test/View.xml");
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(traces.contains(c.trace))
            << (traces.lines().empty() ? "no trace" : traces.lines().front());
        // Tests the first character, which is the terminating zero for "", the mark of a case that
        // expects an empty view.
        if (*c.kept)
            EXPECT_NE(view->find<platform::DisplayObject>(c.kept), nullptr);
        else
            EXPECT_EQ(view->sprite()->numChildren(), 0);
        // "In" stands inside the unknown button. Finding it would mean that the children of a
        // dropped element had been moved up to its parent.
        EXPECT_EQ(view->find<platform::DisplayObject>("In"), nullptr);
        // Views that are empty or only partly built must get through validation as well.
        view->validate();
    }
}

TEST_F(XmlViewLoaderTest, NestingIsBoundedAndAMissingFileGivesAnEmptyView) {
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "<box>";
    deep += "<text name=\"Deepest\"/>";
    // Closes every box again, so that the text is well-formed XML and depth is its only fault.
    for (int i = 0; i < 200; ++i)
        deep += "</box>";
    auto view = build(deep + "<text name=\"T\"/>");
    EXPECT_TRUE(traces.contains("nested deeper than 32 elements"));
    EXPECT_EQ(view->findText("Deepest"), nullptr);
    // This text follows the deep chain as a sibling, so the limit must end only that branch and
    // not the rest of the view.
    EXPECT_NE(view->findText("T"), nullptr);
    view->validate();

    testsupport::TempDir dir;
    traces.clear();
    // The file is never created in the fresh directory, so the read is certain to fail.
    auto missing = loader.load((dir.path() / "absent.xml").string());
    EXPECT_TRUE(traces.contains("cannot read"));
    EXPECT_EQ(missing->sprite()->numChildren(), 0);
}

} // namespace
