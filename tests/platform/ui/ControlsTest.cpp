#include "../../support/RecordingTarget.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/List.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Scale9Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

void touch(DisplayObject& target, TouchPhase phase, double x, double y, int id = 0) {
    TouchEvent e(phase, {x, y}, id);
    target.dispatchEvent(e);
}

using testsupport::RecordingTarget;

} // namespace

TEST(Button, TapSendsBubblingTriggeredWithItselfAsTarget) {
    auto root = std::make_shared<Sprite>();
    auto button = std::make_shared<ContainerButton>();
    auto look = std::make_shared<Quad>(100, 40);
    button->addChild(look);
    button->setPosition(10, 10);
    root->addChild(button);
    std::vector<EventDispatcher*> targets;
    root->addEventListener(Button::TRIGGERED, [&](Event& e) {
        EXPECT_TRUE(e.bubbles());
        targets.push_back(e.target());
    });

    // Touches reach the button through its child, the way the touch processor sends them.
    touch(*look, TouchPhase::BEGAN, 20, 20);
    EXPECT_EQ(button->state(), ButtonState::DOWN);
    touch(*look, TouchPhase::MOVED, 300, 300); // dragged off: no longer pressed
    EXPECT_EQ(button->state(), ButtonState::UP);
    touch(*look, TouchPhase::ENDED, 300, 300);
    EXPECT_TRUE(targets.empty());

    touch(*look, TouchPhase::BEGAN, 20, 20);
    touch(*look, TouchPhase::MOVED, 300, 300);
    touch(*look, TouchPhase::MOVED, 115, 55); // back, within the margin
    EXPECT_EQ(button->state(), ButtonState::DOWN);
    touch(*look, TouchPhase::ENDED, 115, 55);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], button.get());
    EXPECT_EQ(button->state(), ButtonState::UP);

    touch(*look, TouchPhase::ENDED, 20, 20); // an end without a beginning
    touch(*look, TouchPhase::HOVER, 20, 20);
    EXPECT_EQ(button->state(), ButtonState::HOVER);
    // The pointer moves on to something else: the hover goes there, and the button sees it leave.
    auto elsewhere = std::make_shared<Quad>(50, 50);
    elsewhere->setPosition(200, 200);
    root->addChild(elsewhere);
    touch(*elsewhere, TouchPhase::HOVER, 210, 210);
    EXPECT_EQ(button->state(), ButtonState::UP);
    touch(*look, TouchPhase::HOVER, 20, 20);
    button->setEnabled(false);
    touch(*look, TouchPhase::BEGAN, 20, 20);
    touch(*look, TouchPhase::ENDED, 20, 20);
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_EQ(button->state(), ButtonState::DISABLED);
    EXPECT_LT(button->colorTransform().alphaMultiplier, 1);
}

TEST(Button, SkinFollowsTheStateAndFallsBackToUp) {
    auto up = Texture::solid(50, 20, 0xff0000ff);
    auto down = Texture::solid(50, 20, 0x00ff00ff);
    auto button = std::make_shared<Button>(up, "", down);
    auto skin = std::dynamic_pointer_cast<Image>(button->getChildAt(0));
    ASSERT_TRUE(skin);
    touch(*button, TouchPhase::BEGAN, 5, 5);
    EXPECT_EQ(skin->texture(), down);
    touch(*button, TouchPhase::MOVED, 500, 5);
    EXPECT_EQ(skin->texture(), up);
    touch(*button, TouchPhase::HOVER, 5, 5); // no hover skin: up stands in
    EXPECT_EQ(skin->texture(), up);
    button->setSize(80, 30);
    EXPECT_EQ(button->getBounds(button.get()), (Rectangle{0, 0, 80, 30}));
}

TEST(LayoutGroup, LinearLayoutsPlaceWithGapPaddingAndAlignment) {
    struct Case {
        bool horizontal;
        HorizontalAlign h;
        VerticalAlign v;
        std::vector<Point> expected;
    };
    // Children 10x10 and 20x30 in a 100 x 100 box, gap 5, padding 4.
    const Case cases[] = {
        {true, HorizontalAlign::LEFT, VerticalAlign::TOP, {{4, 4}, {19, 4}}},
        {true,
         HorizontalAlign::CENTER,
         VerticalAlign::MIDDLE,
         {{(100 - 35) / 2.0, 45}, {(100 - 35) / 2.0 + 15, 35}}},
        {true, HorizontalAlign::RIGHT, VerticalAlign::BOTTOM, {{96 - 35, 86}, {96 - 20, 66}}},
        {false, HorizontalAlign::CENTER, VerticalAlign::TOP, {{45, 4}, {40, 19}}},
        {false, HorizontalAlign::RIGHT, VerticalAlign::BOTTOM, {{86, 96 - 45}, {76, 96 - 30}}},
    };
    for (const auto& c : cases) {
        auto group = std::make_shared<LayoutGroup>();
        std::shared_ptr<LinearLayout> layout;
        if (c.horizontal)
            layout = std::make_shared<HorizontalLayout>();
        else
            layout = std::make_shared<VerticalLayout>();
        layout->gap = 5;
        layout->setPadding(4);
        layout->horizontalAlign = c.h;
        layout->verticalAlign = c.v;
        group->setLayout(layout);
        group->setSize(100, 100);
        auto a = std::make_shared<Quad>(10, 10);
        auto b = std::make_shared<Quad>(20, 30);
        b->setPivotX(20); // pivots do not shift the placement
        group->addChild(a);
        group->addChild(b);
        group->validate();
        const Rectangle ba = a->getBounds(group.get()), bb = b->getBounds(group.get());
        EXPECT_EQ((Point{ba.x, ba.y}), c.expected[0]) << c.horizontal << int(c.h) << int(c.v);
        EXPECT_EQ((Point{bb.x, bb.y}), c.expected[1]) << c.horizontal << int(c.h) << int(c.v);
    }
}

TEST(LayoutGroup, TiledFlowAndWaterfallLayoutsWrapAtTheBox) {
    // Five children: 10x10, 20x10, 10x20, 10x10, 30x10 in a 70 x 100 box, gaps 5, padding 2.
    const std::vector<std::pair<double, double>> sizes = {{10, 10}, {20, 10}, {10, 20}, {10, 10}, {30, 10}};
    struct Case {
        const char* name;
        std::function<LayoutPtr()> make;
        std::vector<Point> expected; // top-left of each child
    };
    const Case cases[] = {
        // Tiles 30 x 20: two fit across 66 (30 + 5 + 30), children centred in their tiles.
        {"tiled rows",
         [] {
             auto l = std::make_shared<TiledRowsLayout>();
             l->setGap(5), l->setPadding(2);
             return l;
         },
         {{12, 7}, {42, 7}, {12, 27}, {47, 32}, {2, 57}}},
        // Columns of four tiles (4 x 20 + 3 x 5 fits 96), filled top to bottom.
        {"tiled columns",
         [] {
             auto l = std::make_shared<TiledColumnsLayout>();
             l->setGap(5), l->setPadding(2);
             return l;
         },
         {{12, 7}, {7, 32}, {12, 52}, {12, 82}, {37, 7}}},
        // The first row takes four (10 + 20 + 10 + 10 and three gaps = 65 of 66); 30 more breaks.
        {"flow, centred",
         [] {
             auto l = std::make_shared<FlowLayout>();
             l->setGap(5), l->setPadding(2);
             l->horizontalAlign = HorizontalAlign::CENTER;
             l->verticalAlign = VerticalAlign::BOTTOM;
             return l;
         },
         {{2.5, 12}, {17.5, 12}, {42.5, 2}, {57.5, 12}, {20, 27}}},
        // Two columns 30 wide fit 66; each child joins the shorter column, the left one on a tie.
        {"waterfall, centred",
         [] {
             auto l = std::make_shared<WaterfallLayout>();
             l->setGap(5), l->setPadding(2);
             l->horizontalAlign = HorizontalAlign::CENTER;
             return l;
         },
         {{2.5, 2}, {37.5, 2}, {2.5, 17}, {37.5, 17}, {37.5, 32}}},
        {"waterfall, one column asked for",
         [] {
             auto l = std::make_shared<WaterfallLayout>();
             l->setGap(5), l->setPadding(2);
             l->requestedColumnCount = 1;
             return l;
         },
         {{2, 2}, {2, 17}, {2, 32}, {2, 57}, {2, 72}}},
    };
    for (const auto& c : cases) {
        auto group = std::make_shared<LayoutGroup>();
        group->setLayout(c.make());
        group->setSize(70, 100);
        std::vector<std::shared_ptr<Quad>> quads;
        for (auto [w, h] : sizes)
            quads.push_back(std::static_pointer_cast<Quad>(group->addChild(std::make_shared<Quad>(w, h))));
        group->validate();
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const Rectangle b = quads[i]->getBounds(group.get());
            EXPECT_EQ((Point{b.x, b.y}), c.expected[i]) << c.name << " child " << i;
        }
    }
}

TEST(LayoutGroup, AnchorLayoutDataPinsStretchesAndCentres) {
    auto group = std::make_shared<LayoutGroup>();
    group->setLayout(std::make_shared<AnchorLayout>());
    group->setSize(200, 100);
    auto pinned = std::make_shared<Quad>(20, 10);
    auto stretched = std::make_shared<Quad>(5, 5);
    auto centred = std::make_shared<Quad>(40, 20);
    auto free = std::make_shared<Quad>(1, 1);
    free->setPosition(7, 7);
    for (auto& q : {pinned, stretched, centred, free})
        group->addChild(q);
    auto d1 = std::make_shared<AnchorLayoutData>();
    d1->right = 10, d1->bottom = 5;
    auto d2 = std::make_shared<AnchorLayoutData>();
    d2->left = 10, d2->right = 30, d2->top = 0, d2->percentHeight = 50;
    auto d3 = std::make_shared<AnchorLayoutData>();
    d3->horizontalCenter = 10, d3->verticalCenter = 0;
    group->setLayoutData(pinned.get(), d1);
    group->setLayoutData(stretched.get(), d2);
    group->setLayoutData(centred.get(), d3);
    group->validate();
    EXPECT_EQ(pinned->getBounds(group.get()), (Rectangle{170, 85, 20, 10}));
    EXPECT_EQ(stretched->getBounds(group.get()), (Rectangle{10, 0, 160, 50}));
    EXPECT_EQ(centred->getBounds(group.get()), (Rectangle{90, 40, 40, 20}));
    EXPECT_EQ(free->getBounds(group.get()), (Rectangle{7, 7, 1, 1}));
    // A resized group lays out again before it is measured.
    group->setSize(300, 100);
    EXPECT_EQ(group->getBounds(group.get()), (Rectangle{0, 0, 300, 100}));
    EXPECT_EQ(pinned->x(), 270);
}

TEST(Scale9Image, CornersKeepTheirSizeAndSmallBoxesShrinkThem) {
    auto texture = Texture::solid(30, 30, 0xffffffff);
    Scale9Image image(texture, {10, 10, 10, 10});
    image.setSize(100, 50);
    RecordingTarget target;
    image.render(target, RenderState{});
    ASSERT_EQ(target.vertices.size(), 36u);
    // Top-left corner 10 x 10, centre 80 x 30, bottom-right corner ends at the box.
    EXPECT_FLOAT_EQ(target.vertices[3].x, 10);
    EXPECT_FLOAT_EQ(target.vertices[3].y, 10);
    EXPECT_FLOAT_EQ(target.vertices[4 * 4 + 3].x, 90);
    EXPECT_FLOAT_EQ(target.vertices[4 * 4 + 3].y, 40);
    EXPECT_FLOAT_EQ(target.vertices[35].x, 100);
    EXPECT_FLOAT_EQ(target.vertices[4 * 4].u, 10.0f / 30);

    image.setSize(10, 50); // narrower than both corners: they halve, the middle column goes
    RecordingTarget narrow;
    image.render(narrow, RenderState{});
    EXPECT_EQ(narrow.vertices.size(), 24u);
    EXPECT_FLOAT_EQ(narrow.vertices[1].x, 5);

    // A grid reaching past the picture is kept inside it.
    EXPECT_EQ(Scale9Image(texture, {20, -5, 50, 10}).grid(), (Rectangle{20, 0, 10, 5}));
    EXPECT_EQ(Scale9Image(texture, {kUnset, 0, 1, 1}).grid(), (Rectangle{0, 0, 30, 30}));

    Scale3Image bar(texture, 5, 20);
    bar.setSize(60, 8);
    RecordingTarget three;
    bar.render(three, RenderState{});
    ASSERT_EQ(three.vertices.size(), 12u);
    EXPECT_FLOAT_EQ(three.vertices[4 + 1].x, 55); // middle ends 5 before the end
    EXPECT_FLOAT_EQ(three.vertices[11].y, 8);
}

TEST(Panel, BackgroundSpansTheBoxUnderTheChildrenAndCatchesTouches) {
    auto panel = std::make_shared<Panel>();
    panel->setBackgroundTexture(Texture::solid(30, 30, 0xffffffff));
    panel->setBackgroundGrid(Rectangle{10, 10, 10, 10});
    panel->setLayout(std::make_shared<VerticalLayout>());
    panel->setSize(120, 80);
    auto child = std::make_shared<Quad>(20, 20, 0xff0000);
    panel->addChild(child);
    RecordingTarget target;
    panel->render(target, RenderState{});
    ASSERT_EQ(target.vertices.size(), 36u + 4u); // nine background pieces, then the child on top
    EXPECT_FLOAT_EQ(target.vertices[35].x, 120);
    EXPECT_FLOAT_EQ(target.vertices[35].y, 80);
    EXPECT_EQ(target.vertices[36].g, 0); // the red child is drawn last
    EXPECT_EQ(panel->numChildren(), 1);
    EXPECT_EQ(panel->hitTest({5, 5}), child);
    EXPECT_EQ(panel->hitTest({100, 70}), panel);
    EXPECT_EQ(panel->hitTest({130, 70}), nullptr);
}

TEST(List, TapSelectsDragScrollsAndHiddenRowsAreSkipped) {
    auto root = std::make_shared<Sprite>();
    auto list = std::make_shared<List>(100, 50);
    root->addChild(list);
    list->setPosition(0, 100);
    List::RowStyle style;
    style.rowHeight = 20;
    list->setRowStyle(style);
    list->setDataProvider({"a", "b", "c", "d", "e"});
    int changes = 0;
    list->addEventListener(List::CHANGE, [&](Event&) { ++changes; });
    EXPECT_EQ(list->maxScrollPosition(), 50);
    EXPECT_FALSE(list->rendererAt(3)->visible()); // rows 60..80 lie below the 50 box

    touch(*list, TouchPhase::BEGAN, 10, 125);
    touch(*list, TouchPhase::MOVED, 10, 123); // a tremble is no drag
    touch(*list, TouchPhase::ENDED, 10, 123);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(list->selectedItem()->get<std::string>(), "b");
    EXPECT_EQ(changes, 1);

    touch(*list, TouchPhase::BEGAN, 10, 140);
    touch(*list, TouchPhase::MOVED, 10, 110);
    EXPECT_EQ(list->scrollPosition(), 30);
    touch(*list, TouchPhase::MOVED, 10, 0); // dragged past the end
    EXPECT_EQ(list->scrollPosition(), 50);
    touch(*list, TouchPhase::ENDED, 10, 0);
    EXPECT_EQ(list->selectedIndex(), 1); // a drag selects nothing
    EXPECT_TRUE(list->rendererAt(3)->visible());
    EXPECT_FALSE(list->rendererAt(0)->visible());

    // After scrolling 50, the point 105 lies over row 2 (50 + 5 = 55).
    touch(*list, TouchPhase::BEGAN, 10, 105);
    touch(*list, TouchPhase::ENDED, 10, 105);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(list->hitTest({10, 60}), nullptr); // below the box
    list->setSelectedIndex(99);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 3);
}

// With elastic edges a drag past an end moves the rows at half pace and they spring back on
// release; the background covers the box and hides while there is nothing to list.
TEST(List, ElasticEdgesSpringBackAndTheBackgroundHidesWhenEmpty) {
    Tweener::reset();
    auto list = std::make_shared<List>(100, 50);
    List::RowStyle style;
    style.rowHeight = 20;
    list->setRowStyle(style);
    list->setBackgroundSkin(Texture::solid(8, 8, 0x202020ff));
    list->setHideBackgroundWhenEmpty(true);
    ASSERT_TRUE(list->background());
    EXPECT_FALSE(list->background()->visible());
    list->setDataProvider({"a", "b", "c", "d", "e"}); // 100 high in a 50 box
    EXPECT_TRUE(list->background()->visible());
    EXPECT_EQ(list->background()->getBounds(list.get()).height, 50);
    list->setElasticEdges(true);

    touch(*list, TouchPhase::BEGAN, 10, 10);
    touch(*list, TouchPhase::MOVED, 10, 30); // 20 above the top
    EXPECT_EQ(list->scrollPosition(), -10);
    touch(*list, TouchPhase::ENDED, 10, 30);
    Tweener::instance().advanceTime(List::SPRING_SECONDS / 2);
    EXPECT_LT(list->scrollPosition(), 0);
    EXPECT_GT(list->scrollPosition(), -10);
    Tweener::instance().advanceTime(List::SPRING_SECONDS);
    EXPECT_EQ(list->scrollPosition(), 0);

    touch(*list, TouchPhase::BEGAN, 10, 100);
    touch(*list, TouchPhase::MOVED, 10, 30); // 70 up: the last 20 past the end
    EXPECT_EQ(list->scrollPosition(), 60);
    touch(*list, TouchPhase::ENDED, 10, 30);
    EXPECT_EQ(list->selectedIndex(), -1);
    Tweener::instance().advanceTime(List::SPRING_SECONDS * 2);
    EXPECT_EQ(list->scrollPosition(), 50);

    // A list freed during its spring leaves nothing behind in the tweens.
    touch(*list, TouchPhase::BEGAN, 10, 10);
    touch(*list, TouchPhase::MOVED, 10, 50);
    touch(*list, TouchPhase::ENDED, 10, 50);
    list.reset();
    Tweener::instance().advanceTime(List::SPRING_SECONDS * 2);
    EXPECT_EQ(Tweener::instance().activeCount(), 0u);

    auto empty = std::make_shared<List>(100, 50);
    empty->setBackgroundSkin(Texture::solid(8, 8, 0x202020ff));
    EXPECT_TRUE(empty->background()->visible()); // shown unless asked to hide
    Tweener::reset();
}
