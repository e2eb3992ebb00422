/*
 * Feeds touch points to a TouchProcessor over a small stage and checks which display objects hear
 * them, in what order and at which x. Each test builds a Scene, lets a Recorder listen on some of
 * its objects, sends began, moved, ended or hover points and compares the whole log at the end.
 * Because all listeners of a test write to one log, the comparison also fixes the bubbling order,
 * target first and then its parents.
 */
#include "platform/TouchProcessor.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {
// The listeners capture this Recorder by address, so it has to stay in place for as long as
// touches are dispatched.
struct Recorder {
    std::vector<std::string> log;
    void listen(DisplayObject& object, const std::string& name) {
        object.addEventListener(TouchEvent::TOUCH, [this, name](Event& e) {
            auto& t = static_cast<TouchEvent&>(e);
            // Indexed by the numeric value of the phase, so the names must stand in the order of
            // the enumerators.
            const char* phases[] = {"began", "moved", "ended", "hover"};
            log.push_back(name + ":" + phases[static_cast<int>(t.phase())] + "@" +
                          std::to_string(static_cast<int>(t.global().x)));
        });
    }
};

// In stage coordinates the button covers x 100 to 200 and the cover x 300 to 400, both at y 100 to
// 150. So (120, 110) hits the button, (320, 110) the cover and (500, 300) only the stage.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 480);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> button = std::make_shared<Quad>(100, 50);
    std::shared_ptr<Quad> cover = std::make_shared<Quad>(100, 50);
    Scene() {
        stage->addChild(panel);
        panel->setPosition(100, 100);
        panel->addChild(button);
        cover->setPosition(300, 100);
        stage->addChild(cover);
    }
};
} // namespace

TEST(TouchProcessor, TouchKeepsItsBeganTargetAndBubblesToTheParents) {
    Scene s;
    Recorder r;
    r.listen(*s.button, "button");
    r.listen(*s.panel, "panel");
    r.listen(*s.cover, "cover");
    TouchProcessor touches(*s.stage);
    touches.began(0, {120, 110});
    touches.moved(0, {320, 110}); // over the cover now, still the button's touch
    touches.ended(0, {320, 110});
    touches.moved(0, {120, 110}); // no open touch: nothing
    EXPECT_EQ(r.log, (std::vector<std::string>{"button:began@120", "panel:began@120", "button:moved@320",
                                               "panel:moved@320", "button:ended@320", "panel:ended@320"}));
}

TEST(TouchProcessor, HitTestRespectsVisibleAndTouchableAndFallsBackToTheStage) {
    Scene s;
    Recorder r;
    r.listen(*s.button, "button");
    r.listen(*s.stage, "stage");
    TouchProcessor touches(*s.stage);
    s.button->setTouchable(false);
    touches.hover({120, 110});
    s.button->setTouchable(true);
    s.button->setAlpha(0); // alpha does not matter to hit tests
    touches.hover({121, 110});
    s.button->setVisible(false);
    touches.hover({122, 110});
    // The hover at 121 appears twice because it bubbles from the button up to the stage; at 120
    // and 122 the stage is itself the target.
    EXPECT_EQ(r.log, (std::vector<std::string>{"stage:hover@120", "button:hover@121", "stage:hover@121",
                                               "stage:hover@122"}));
}

TEST(TouchProcessor, TargetFreedMidTouchHandsTheRestToTheStageAndFocusLossEndsTouches) {
    Scene s;
    Recorder r;
    r.listen(*s.stage, "stage");
    TouchProcessor touches(*s.stage);
    touches.began(3, {320, 110});
    // The stage and the Scene each hold a reference, so both must be dropped before the cover is
    // really freed.
    s.cover->removeFromParent();
    s.cover.reset(); // the cover is freed while touched
    touches.moved(3, {330, 110});
    touches.began(4, {500, 300});
    // Each open touch ends at its last known point: touch 3 at 330, where it moved, and touch 4 at
    // 500, where it began.
    touches.cancelAll();
    EXPECT_FALSE(touches.isDown(3));
    EXPECT_FALSE(touches.isDown(4));
    EXPECT_EQ(r.log, (std::vector<std::string>{"stage:began@320", "stage:moved@330", "stage:began@500",
                                               "stage:ended@330", "stage:ended@500"}));
}
