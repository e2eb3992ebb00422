/*
 * Builds display trees from JSON layouts, read from a file or given inline, and checks both the
 * tree and the traced messages. Each test hands a LayoutLoader a small in-memory set of textures
 * and walks the view it returns, mostly by casting children to the class they should have. Faulty
 * input must still give a view, without the bad parts, and leave a trace that says what was wrong.
 * A TraceCapture is created before the load it watches, and a loop makes a new one per case so
 * that a check sees that case alone.
 */
#include "platform/ui/LayoutLoader.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/List.h"
#include "platform/ui/Scale9Image.h"

#include <gtest/gtest.h>

#include <map>

using namespace platform;

namespace {

// Answers null for a name it does not hold, which is how the tests bring about a missing texture.
struct MapTextures : TextureProvider {
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::shared_ptr<Texture> getTexture(const std::string& name) const override {
        // This has to be a find: operator[] would insert an empty entry for an unknown name and
        // does not compile in a const method.
        auto it = textures.find(name);
        return it == textures.end() ? nullptr : it->second;
    }
};

std::shared_ptr<MapTextures> fixtureTextures() {
    auto t = std::make_shared<MapTextures>();
    t->textures["frame"] = Texture::solid(16, 16, 0xffffffff);
    return t;
}

const std::string kPanel = std::string(TARNOVEL_TEST_DATA) + "/ui/layouts/Panel.json";

} // namespace

TEST(LayoutLoader, BuildsKindsParamsChildrenAndNames) {
    TraceCapture traces;
    LayoutLoader loader(fixtureTextures());
    auto view = loader.load(kPanel);
    // The cast gives null for any other class, so it also checks what the loader built, and
    // ASSERT_TRUE ends the test before a null pointer is used.
    auto root = std::dynamic_pointer_cast<LayoutGroup>(view);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "root");
    // frame, row and units; the unknown kind and the missing texture are left out.
    ASSERT_EQ(root->numChildren(), 3);

    auto frame = std::dynamic_pointer_cast<Image>(root->getChildAt(0));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->x(), 5);
    EXPECT_EQ(frame->y(), 6);
    EXPECT_EQ(frame->scaleX(), 2);
    // 0.5 has an exact binary form, so plain equality needs no tolerance.
    EXPECT_EQ(frame->alpha(), 0.5);

    auto row = std::dynamic_pointer_cast<LayoutGroup>(root->getChildAt(1));
    ASSERT_TRUE(row);
    ASSERT_EQ(row->numChildren(), 2);
    auto ok = std::dynamic_pointer_cast<ContainerButton>(row->getChildAt(0));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->name(), "OkButton");
    auto text = std::dynamic_pointer_cast<TextField>(ok->getChildByName("text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "OK");
    EXPECT_EQ(text->fontName(), "Tiny");
    EXPECT_EQ(text->fontSize(), 12);
    EXPECT_EQ(text->color(), 0xff8800u);
    EXPECT_EQ(text->hAlign(), HAlign::LEFT);
    auto panel = std::dynamic_pointer_cast<Scale9Image>(row->getChildAt(1));
    ASSERT_TRUE(panel);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(panel->grid(), (Rectangle{4, 4, 8, 8}));
    EXPECT_EQ(panel->drawnWidth(), 40);

    // The row is laid out (16 + 4 + 40 wide, 20 high) and anchored to the bottom-right corner.
    EXPECT_EQ(panel->getBounds(row.get()).x, 20);
    // In the root's coordinates the right edge is 340 + 60 = 400 and the bottom edge is 280 + 20 =
    // 300.
    EXPECT_EQ(row->getBounds(root.get()), (Rectangle{340, 280, 60, 20}));

    auto units = std::dynamic_pointer_cast<List>(root->getChildAt(2));
    ASSERT_TRUE(units);
    EXPECT_EQ(units->dataProvider().size(), 2u);
    auto soldier = std::dynamic_pointer_cast<DefaultListItemRenderer>(units->rendererAt(0));
    ASSERT_TRUE(soldier);
    EXPECT_EQ(soldier->label().text(), "Soldier");
    ASSERT_TRUE(soldier->icon()); // found where the layout's textures are
    // The only texture is 16 x 16, so an icon of 22 x 22 has been scaled. Its right edge is at 4 +
    // 22 = 26, and the label starts 4 further on, at 30.
    EXPECT_EQ(soldier->icon()->getBounds(soldier.get()), (Rectangle{4, 4, 22, 22}));
    EXPECT_EQ(soldier->label().x(), 30);
    auto archer = std::dynamic_pointer_cast<DefaultListItemRenderer>(units->rendererAt(1));
    EXPECT_EQ(archer->label().text(), "Archer");
    EXPECT_FALSE(archer->icon());
    EXPECT_EQ(units->y(), 200);

    // Every fault names the file and the node.
    EXPECT_TRUE(traces.contains(
        "Panel.json: node layout/children[1] (FancyWidget \"fancy\"): unknown class \"FancyWidget\""));
    // Indices in a trace count the nodes as the file lists them, including those left out:
    // children[1] is the unknown widget, while child 1 of the built root is the row.
    EXPECT_TRUE(traces.contains("layout/children[2] (Image \"lost\"): no texture \"nowhere\""));
    EXPECT_TRUE(traces.contains("(Scale9Image \"panel\"): no property \"sparkle\""));
    EXPECT_FALSE(traces.contains("insideFancy"));
}

TEST(LayoutLoader, ClassesComeOnlyFromTheFixedList) {
    const auto& names = LayoutLoader::classNames();
    // Checks that these names are present, not that the list ends there: a further class in the
    // loader does not break the loop.
    for (const char* kind : {"Image", "TextField", "LayoutGroup", "ContainerButton", "Button", "Scale9Image",
                             "Scale3Image", "List", "AnchorLayout", "HorizontalLayout", "VerticalLayout",
                             "WaterfallLayout", "AnchorLayoutData"})
        EXPECT_NE(std::find(names.begin(), names.end(), kind), names.end()) << kind;
    TraceCapture traces;
    LayoutLoader loader(fixtureTextures());
    // A kind that merely exists in the program is not enough.
    auto view = loader.build(R"({"layout": {"cls": "Sprite", "children": [
        {"cls": "platform::Quad"}, {"cls": "Stage"}, {"params": {}}, 7,
        {"cls": "Image", "constructorParams": []},
        {"cls": "LayoutGroup", "params": {"layout": {"cls": "CircleLayout"}}}]}})",
                             "inline.json");
    // Of the six entries two have refused class names, one has no class, one is a bare number and
    // the image has no constructor argument. That removes five.
    ASSERT_EQ(view->numChildren(), 1); // only the layout group, without its layout
    // An unknown class in a parameter costs only that parameter; the group that holds it is still
    // built.
    EXPECT_EQ(std::dynamic_pointer_cast<LayoutGroup>(view->getChildAt(0))->layout(), nullptr);
    // The spinner test below builds a "Quad", so it is the qualified spelling that is refused
    // here.
    EXPECT_TRUE(traces.contains("unknown class \"platform::Quad\""));
    EXPECT_TRUE(traces.contains("unknown class \"Stage\""));
    EXPECT_TRUE(traces.contains("needs a texture"));
    EXPECT_TRUE(traces.contains("unknown class \"CircleLayout\""));
}

// In a group, which never scrolls, a spinner layout shows each child once, in a row or a column.
TEST(LayoutLoader, SpinnerLayoutsPlaceEachChildOnceInAGroup) {
    // The second child belongs one quad and one gap along the layout's axis, 10 + 3 = 13, and at 0
    // on the other axis. Comparing both coordinates also catches a layout that runs the wrong way.
    const struct {
        const char* cls;
        Point second;
    } cases[] = {{"VerticalSpinnerLayout", {0, 13}}, {"HorizontalSpinnerLayout", {13, 0}}};
    for (const auto& c : cases) {
        TraceCapture traces;
        LayoutLoader loader(fixtureTextures());
        // The class name is spliced in between two raw strings. The first is wrapped in
        // std::string because two character pointers cannot be added.
        auto view = loader.build(std::string(R"({"layout": {"cls": "LayoutGroup", "params": {"layout":
            {"cls": ")") + c.cls + R"(", "params": {"gap": 3}}}, "children": [
            {"cls": "Quad", "constructorParams": [{"value": 10}, {"value": 10}]},
            {"cls": "Quad", "constructorParams": [{"value": 10}, {"value": 10}]}]}})",
                                 "spinner.json");
        EXPECT_TRUE(traces.lines().empty()) << c.cls;
        ASSERT_EQ(view->numChildren(), 2) << c.cls;
        EXPECT_EQ((Point{view->getChildAt(1)->x(), view->getChildAt(1)->y()}), c.second) << c.cls;
    }
}

TEST(LayoutLoader, TextThatIsNoLayoutGivesAnEmptyView) {
    LayoutLoader loader(fixtureTextures());
    // In order: no text, an object cut short, valid JSON whose top is an array, and an object
    // without a "layout" key.
    for (const char* text : {"", "{", "[1, 2]", R"({"setting": {}})"}) {
        TraceCapture traces;
        auto view = loader.build(text, "broken.json");
        ASSERT_TRUE(view) << text;
        EXPECT_EQ(view->numChildren(), 0) << text;
        EXPECT_TRUE(traces.contains("broken.json")) << text;
    }
    TraceCapture traces;
    EXPECT_EQ(loader.load("screens/layouts/NoSuchScreen.json")->numChildren(), 0);
    EXPECT_TRUE(traces.contains("NoSuchScreen.json"));
    // A pathologically deep file is cut off, not followed down the stack.
    std::string deep = R"({"layout": )", closing;
    // Each pass opens one object and one array and stores their closing marks apart, so the
    // finished text is well formed and its depth is the only fault.
    for (int i = 0; i < 5000; ++i) {
        deep += R"({"cls": "Sprite", "children": [)";
        closing += "]}";
    }
    deep += closing + "}";
    auto cut = loader.build(deep, "deep.json");
    EXPECT_TRUE(traces.contains("deep.json: node layout/children[0]"));
    EXPECT_TRUE(traces.contains("nested deeper than"));
    // The cut takes only what lies too deep; the outermost sprite keeps its child.
    EXPECT_EQ(cut->numChildren(), 1);
}

TEST(LayoutLoader, GroupsNestedAsDeepAsAllowedAreLaidOutOnce) {
    // Every measure of a group validates it: without care each level of nesting multiplied the work,
    // and a file this deep never finished loading.
    std::string node =
        R"({"cls": "Quad", "constructorParams": [{"value": 10}, {"value": 10}], "params": {"name": "Q"}})";
    // If each level measured its child just twice, 60 levels would mean 2^60 visits to the quad,
    // about 10^18, so a return of the repeated work shows as a test that hangs.
    for (int i = 0; i < 60; ++i)
        node =
            R"({"cls": "LayoutGroup", "params": {"width": 100, "height": 100, "layout": {"cls": "HorizontalLayout",
                 "params": {"paddingLeft": 1}}}, "children": [)" +
            node + "]}";
    TraceCapture traces;
    auto view = LayoutLoader(fixtureTextures()).build(R"({"layout": )" + node + "}", "nested.json");
    EXPECT_TRUE(traces.lines().empty());
    const DisplayObject* quad = view.get();
    // Each group has exactly one child, so following child 0 reaches the quad, which is no
    // container and ends the loop. The raw pointer stays valid because view keeps the tree alive.
    while (auto* group = dynamic_cast<const DisplayObjectContainer*>(quad))
        quad = group->getChildAt(0).get();
    ASSERT_EQ(quad->name(), "Q");
    // Each of the 60 groups shifts its content by a left padding of 1, so the shifts add up to 60
    // in the outermost group's coordinates. A level not laid out would make the sum smaller.
    EXPECT_EQ(quad->getBounds(view.get()).x, 60);
}
