/*
 * Checks the display tree from its matrix arithmetic up to the vertices it draws. Small trees of
 * Sprite, Quad and Image are built, changed through their setters, and then either queried for
 * bounds, hits and events or rendered into a RecordingTarget. That target keeps vertices and their
 * texture sources, so position, texture coordinates and colour can be compared without a screen.
 * DisplayChanges is state shared by the whole program, which is why its test clears it before each
 * change.
 */
#include "../../support/RecordingTarget.h"
#include "platform/Trace.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

using namespace platform;

namespace {

using testsupport::RecordingTarget;

// Rotations and inversions leave rounding errors, so points are compared within 1e-9.
void expectPoint(const Point& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

} // namespace

TEST(Matrix, ComposeInvertAndChain) {
    // The arguments are position, scale, skew, rotation and pivot, in x and y pairs except for the
    // single rotation.
    const Matrix m = Matrix::compose(10, 20, 2, 3, 0, 0, std::numbers::pi / 2, 1, 1);
    // pivot (1,1) lands on (10,20)
    expectPoint(m.transformPoint(1, 1), 10, 20);
    // The inverse must bring back any point, here one away from the pivot so that rotation and
    // scale both matter.
    expectPoint(m.inverted().transformPoint(m.transformPoint(5, -7)), 5, -7);
    const Matrix t = Matrix::translation(5, 0);
    // `then` applies its argument second: (1, 1) is scaled to (2, 2) and then moved by 5 to (7,
    // 2). The other order would give (12, 2).
    expectPoint(Matrix::compose(0, 0, 2, 2, 0, 0, 0, 0, 0).then(t).transformPoint(1, 1), 7, 2);
    // The determinant is 0, so dividing by it would spread NaN or infinity into everything below
    // this object.
    Matrix flat{0, 0, 0, 0, 3, 4};
    flat.invert(); // no inverse: no NaN either
    EXPECT_FALSE(std::isnan(flat.a));
}

TEST(DisplayObject, WholeMatrixRoundTripsWithSkewAndMirror) {
    auto q = std::make_shared<Quad>(10, 10);
    // The determinant is -1.5 * 2.0 - 0.3 * 0.8 = -3.24. Being negative it mirrors, which scale
    // and skew have to express when they are derived from the matrix.
    const Matrix skewed{-1.5, 0.3, 0.8, 2.0, 12, -4};
    q->setTransformationMatrix(skewed);
    EXPECT_EQ(q->transformationMatrix(), skewed);
    // Setting an equal value must return early. Recomposing here would replace the exact numbers
    // with rounded ones, and the next comparison is exact.
    q->setX(q->x()); // unchanged property keeps the exact matrix
    EXPECT_EQ(q->transformationMatrix(), skewed);
    // A real change gives up the matrix that was set whole, so from here the other entries agree
    // only within rounding.
    q->setY(0); // recomposed from the derived properties
    const Matrix& r = q->transformationMatrix();
    EXPECT_NEAR(r.a, skewed.a, 1e-9);
    EXPECT_NEAR(r.b, skewed.b, 1e-9);
    EXPECT_NEAR(r.c, skewed.c, 1e-9);
    EXPECT_NEAR(r.d, skewed.d, 1e-9);
    EXPECT_NEAR(r.ty, 0, 1e-9);
}

TEST(DisplayObject, BoundsAndSpaces) {
    auto root = std::make_shared<Sprite>();
    auto group = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(10, 20);
    root->addChild(group);
    group->addChild(quad);
    group->setPosition(100, 50);
    group->setScale(2);
    quad->setPosition(5, 5);
    // With a null target space the bounds are those in the root: 5 * 2 + 100 = 110 and 5 * 2 + 50
    // = 60, with the 10 by 20 size doubled by the group's scale.
    EXPECT_EQ(quad->getBounds(nullptr), (Rectangle{110, 60, 20, 40}));
    EXPECT_EQ(quad->getBounds(group.get()), (Rectangle{5, 5, 10, 20}));
    EXPECT_EQ(root->getBounds(nullptr), (Rectangle{110, 60, 20, 40}));
    // (1 + 5) * 2 + 100 = 112 and (1 + 5) * 2 + 50 = 62; the next check goes the same way back.
    expectPoint(quad->localToGlobal({1, 1}), 112, 62);
    expectPoint(quad->globalToLocal({112, 62}), 1, 1);
    auto other = std::make_shared<Quad>(1, 1);
    root->addChild(other);
    other->setPosition(100, 0);
    // A sibling branch as target space: up to the common root and down again, so x is 110 - 100 =
    // 10 while y stays 60.
    EXPECT_EQ(quad->getBounds(other.get()), (Rectangle{10, 60, 20, 40}));
}

TEST(DisplayObjectContainer, ChildOrderOperations) {
    auto c = std::make_shared<Sprite>();
    auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1), d = std::make_shared<Quad>(1, 1);
    a->setName("a");
    c->addChild(a);
    c->addChild(b);
    // Inserting at 0 shifts the others, giving d, a, b. The swap below turns that into b, a, d.
    c->addChildAt(d, 0);
    EXPECT_EQ(c->getChildIndex(d.get()), 0);
    EXPECT_EQ(c->getChildByName("a"), a);
    c->swapChildren(d.get(), b.get());
    EXPECT_EQ(c->getChildAt(0), b);
    auto other = std::make_shared<Sprite>();
    other->addChild(a); // leaves its old parent
    EXPECT_EQ(c->numChildren(), 2);
    EXPECT_EQ(a->parent(), other.get());
    // An ancestor cannot become a child: the tree would loop for ever.
    c->addChild(other);
    platform::TraceCapture traces;
    // The refused call must leave both parents as they were and say so in a trace.
    other->addChild(c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(other->parent(), c.get());
    EXPECT_TRUE(traces.contains("own descendant"));
    c->removeChild(other.get());
    c->removeChildren();
    EXPECT_EQ(b->parent(), nullptr);
    // -1 means that the object is not a child of this container.
    EXPECT_EQ(c->getChildIndex(b.get()), -1);
}

TEST(DisplayObject, HitTestRespectsVisibleAndTouchableButNotAlpha) {
    auto root = std::make_shared<Sprite>();
    auto below = std::make_shared<Quad>(100, 100);
    auto above = std::make_shared<Quad>(50, 50);
    root->addChild(below);
    root->addChild(above);
    // Both quads cover the point; the later child is drawn on top, so it is asked first.
    EXPECT_EQ(root->hitTest({10, 10}), above);
    above->setAlpha(0);
    EXPECT_EQ(root->hitTest({10, 10}), above);
    above->setScaleX(0); // squashed flat (a pop-up scaling in from nothing) it covers no area
    EXPECT_EQ(root->hitTest({10, 10}), below);
    above->setScaleX(1);
    above->setTouchable(false);
    EXPECT_EQ(root->hitTest({10, 10}), below);
    below->setVisible(false);
    // The container has no area of its own, so without a child that can be hit the result is null
    // and not the root.
    EXPECT_EQ(root->hitTest({10, 10}), nullptr);
    EXPECT_EQ(root->hitTest({200, 200}), nullptr);
}

TEST(DisplayObject, BubblingEventsReachParentsInOrder) {
    auto root = std::make_shared<Sprite>();
    auto child = std::make_shared<Quad>(10, 10);
    root->addChild(child);
    std::vector<std::string> log;
    root->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        log.push_back("root");
        // The target stays the object the event was dispatched on, while the current target is the
        // one whose listeners are running.
        EXPECT_EQ(e.target(), child.get());
        EXPECT_EQ(e.currentTarget(), root.get());
    });
    child->addEventListener(TouchEvent::TOUCH, [&](Event&) {
        log.push_back("child");
        child->removeFromParent(); // the chain was fixed when the dispatch began
    });
    TouchEvent touch(TouchPhase::ENDED, {1, 1});
    child->dispatchEvent(touch);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "root"}));
}

TEST(Image, VerticesFollowMatrixAlphaAndRegion) {
    // No pixels are needed, since the vertices depend only on the size of the source and the
    // region.
    auto source = std::make_shared<TextureSource>(64, 32, std::vector<std::uint8_t>{});
    auto texture = std::make_shared<Texture>(source, Rectangle{16, 0, 16, 32});
    auto root = std::make_shared<Sprite>();
    auto image = std::make_shared<Image>(texture);
    root->addChild(image);
    root->setAlpha(0.5);
    image->setPosition(100, 10);
    image->setScaleX(-1); // mirrored
    RecordingTarget target;
    root->render(target, RenderState{});
    // One image gives four vertices; index 0 is the top left corner, 1 the top right and 3 the
    // bottom right, as seen before mirroring.
    ASSERT_EQ(target.vertices.size(), 4u);
    EXPECT_EQ(target.sources[0], source.get());
    // The position is 100 and the region 16 wide, so mirroring puts this corner at 100 - 16 = 84.
    // The bottom lies at 10 + 32 = 42.
    EXPECT_FLOAT_EQ(target.vertices[1].x, 84); // right corner mirrored to the left
    EXPECT_FLOAT_EQ(target.vertices[3].y, 42);
    // The region spans 16 to 32 of a source 64 wide, hence 0.25 to 0.5. Mirroring moves the
    // corners but not their texture coordinates.
    EXPECT_FLOAT_EQ(target.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(target.vertices[1].u, 0.5f);
    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(target.vertices[0].a, 128);
}

// Colours and alpha reach the vertices rounded half away from zero and held to a byte.
TEST(Quad, ChannelsRoundHalfUpAndClampToAByte) {
    // The expected byte is red * multiplier + offset, rounded and then clamped; 101 * 0.5 = 50.5
    // becomes 51.
    struct Case {
        const char* name;
        std::uint32_t red;
        double multiplier, offset;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"whole value kept", 200, 1, 0, 200},
        {"half rounds up", 101, 0.5, 0, 51},
        {"just below half rounds down", 0, 1, 127.49, 127},
        {"half below the top", 0, 1, 254.5, 255},
        {"above the top", 200, 2, 0, 255},
        {"below zero", 10, 1, -20, 0},
        {"small negative", 0, 1, -0.4, 0},
        {"NaN", 10, NAN, 0, 0},
    };
    for (const Case& c : cases) {
        auto root = std::make_shared<Sprite>();
        // Green is full and has no transform of its own, so it must come out as 255 whatever
        // happens to red.
        root->addChild(std::make_shared<Quad>(4, 4, c.red << 16 | 0x00ff00));
        ColorTransform ct;
        ct.redMultiplier = c.multiplier;
        ct.redOffset = c.offset;
        // Set on the parent, so the test also covers the transform being handed down to the child.
        root->setColorTransform(ct);
        root->setAlpha(0.5);
        RecordingTarget target;
        root->render(target, RenderState{});
        ASSERT_EQ(target.vertices.size(), 4u) << c.name;
        EXPECT_EQ(target.vertices[0].r, c.expected) << c.name;
        EXPECT_EQ(target.vertices[0].g, 255) << c.name;
        EXPECT_EQ(target.vertices[0].a, 128) << c.name; // 127.5
    }
}

// What may change a drawn frame raises the flag the frame loop draws by; what cannot leaves it down.
TEST(DisplayChanges, RaisedByChangesThatCanBeSeenOnly) {
    // `raised` is what the flag must read after `apply` has run on a fresh tree with the quad at
    // index 0 and the image at index 1.
    struct Case {
        const char* change;
        std::function<void(Sprite&, Quad&, Image&)> apply;
        bool raised;
    };
    // Made before the loop, so that creating it cannot raise the flag in the middle of a case.
    auto other = Texture::solid(2, 2, 0xff0000ff);
    const std::vector<Case> cases = {
        {"x to a new value", [](Sprite&, Quad& q, Image&) { q.setX(3); }, true},
        {"x to the same value", [](Sprite&, Quad& q, Image&) { q.setX(q.x()); }, false},
        {"alpha to the same value", [](Sprite&, Quad& q, Image&) { q.setAlpha(1); }, false},
        {"visibility", [](Sprite&, Quad& q, Image&) { q.setVisible(false); }, true},
        {"touchability", [](Sprite&, Quad& q, Image&) { q.setTouchable(false); }, false},
        {"the same whole matrix",
         [](Sprite&, Quad& q, Image&) { q.setTransformationMatrix(q.transformationMatrix()); }, false},
        {"another whole matrix",
         [](Sprite&, Quad& q, Image&) {
             // Differs from the identity matrix that the fresh quad starts with.
             q.setTransformationMatrix({2, 0, 0, 2, 0, 0});
         },
         true},
        {"quad colour", [](Sprite&, Quad& q, Image&) { q.setColor(0x00ff00); }, true},
        {"a child added", [](Sprite& s, Quad&, Image&) { s.addChild(std::make_shared<Quad>(1, 1)); }, true},
        {"a child removed", [](Sprite& s, Quad& q, Image&) { s.removeChild(&q); }, true},
        {"a child kept at its index", [](Sprite& s, Quad& q, Image&) { s.setChildIndex(&q, 0); }, false},
        {"children reordered", [](Sprite& s, Quad& q, Image&) { s.setChildIndex(&q, 1); }, true},
        {"a picture", [&](Sprite&, Quad&, Image& i) { i.setTexture(other); }, true},
        {"pixels", [](Sprite&, Quad&, Image& i) { i.texture()->source()->replacePixels({}); }, true},
        {"colour transform", [](Sprite& s, Quad&, Image&) { s.setColorTransform({0.5}); }, true},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Sprite>();
        auto quad = std::make_shared<Quad>(4, 4);
        auto image = std::make_shared<Image>(Texture::solid(2, 2, 0xffffffff));
        root->addChild(quad);
        root->addChild(image);
        // `take` reads the flag and lowers it. Building the tree has raised it, so without this
        // call the cases that expect false would fail.
        DisplayChanges::take();
        c.apply(*root, *quad, *image);
        EXPECT_EQ(DisplayChanges::take(), c.raised) << c.change;
    }
}

// A child that leaves the tree while it draws (taking its next sibling with it) is drawn with the
// list as it was when the drawing began, in order, once each, and nothing is freed meanwhile.
TEST(DisplayObjectContainer, DrawsTheListAsItWasWhenAChildChangesItWhileDrawing) {
    // Draws itself, then takes its next sibling and itself out of the parent, changing the list
    // its parent is going through.
    struct Leaving : Quad {
        using Quad::Quad;
        void render(RenderTarget& target, const RenderState& state) override {
            Quad::render(target, state);
            auto* parent = this->parent();
            // Once removed there is no parent, and so no list to change.
            if (!parent) return;
            // The sibling goes first, because this object's index can only be looked up while it
            // is still a child.
            parent->removeChildAt(parent->getChildIndex(this) + 1);
            removeFromParent();
        }
    };
    // The root holds the only lasting references to these children. Leaving therefore survives its
    // own removal only if the root keeps the list alive while drawing.
    auto root = std::make_shared<Sprite>();
    root->addChild(std::make_shared<Quad>(1, 1, 0x000001));
    root->addChild(std::make_shared<Leaving>(1, 1, 0x000002));
    root->addChild(std::make_shared<Quad>(1, 1, 0x000003));
    root->addChild(std::make_shared<Quad>(1, 1, 0x000004));
    RecordingTarget target;
    root->render(target, RenderState{});
    std::vector<int> drawn;
    // Each quad adds four vertices, and its blue channel carries its number, so the first vertex
    // of each group tells which quad was drawn.
    for (std::size_t i = 0; i < target.vertices.size(); i += 4)
        drawn.push_back(target.vertices[i].b);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4}));
    // Quads 1 and 4 remain.
    EXPECT_EQ(root->numChildren(), 2);
    target.vertices.clear();
    root->render(target, RenderState{});
    EXPECT_EQ(target.vertices.size(), 8u); // the next drawing sees the changed list
}

// A matrix set whole draws as set, a flat one not at all, before any property is read back.
TEST(DisplayObject, AWholeMatrixDrawsWithoutItsPropertiesDerived) {
    auto root = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(10, 10);
    root->addChild(quad);
    RecordingTarget target;
    // The x axis is squashed to nothing, so the quad has no area and should add no vertices.
    quad->setTransformationMatrix({0, 0, 0, 1, 5, 5});
    root->render(target, RenderState{});
    EXPECT_TRUE(target.vertices.empty());
    quad->setTransformationMatrix({2, 0, 0, 1, 5, 5});
    root->render(target, RenderState{});
    ASSERT_EQ(target.vertices.size(), 4u);
    // The bottom right corner: 10 * 2 + 5 = 25.
    EXPECT_FLOAT_EQ(target.vertices[3].x, 25);
    // The first time the properties are read; they must now be derived from the matrix that was
    // drawn.
    EXPECT_DOUBLE_EQ(quad->scaleX(), 2);
    EXPECT_DOUBLE_EQ(quad->x(), 5);
}
