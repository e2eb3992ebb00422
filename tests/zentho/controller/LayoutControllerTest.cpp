#include "zentho/controller/LayoutController.h"
#include "platform/Trace.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Button.h"
#include "zentho/ui/SimpleLayoutController.h"

#include <gtest/gtest.h>

#include <vector>

using zentho::controller::LayoutController;
using zentho::ui::SimpleLayoutController;

namespace {

const std::string kScreen = std::string(TARNOVEL_TEST_DATA) + "/ui/layouts/Screen.json";

struct LayoutControllerTest : ::testing::Test {
    void SetUp() override { LayoutController::uiBuilder = std::make_shared<platform::LayoutLoader>(nullptr); }
    void TearDown() override { LayoutController::uiBuilder.reset(); }
};

void tap(platform::DisplayObject& target) {
    const auto p = target.localToGlobal({1, 1});
    platform::TouchEvent began(platform::TouchPhase::BEGAN, p), ended(platform::TouchPhase::ENDED, p);
    target.dispatchEvent(began);
    target.dispatchEvent(ended);
}

} // namespace

TEST_F(LayoutControllerTest, FindChildSearchesDepthFirstAndTheSimpleOneOnlyDirectChildren) {
    LayoutController controller(kScreen, {});
    EXPECT_EQ(controller.get_view(), nullptr);
    controller.init();
    auto dup = controller.findChild("dup");
    ASSERT_TRUE(dup);
    EXPECT_EQ(dup->x(), 1); // the one nested in "group", met before the later sibling
    EXPECT_EQ(controller.findChild("group")->name(), "group");
    EXPECT_EQ(controller.findChild("look")->parent()->name(), "GoButton");
    EXPECT_EQ(controller.findChild("nobody"), nullptr);

    SimpleLayoutController simple(kScreen);
    auto direct = simple.findChild("dup");
    ASSERT_TRUE(direct);
    EXPECT_EQ(simple.findChild("GoButton"), nullptr);
    // Leading space trimmed: content began at (30, 25) and now begins at the origin.
    EXPECT_EQ(direct->x(), 70);
    EXPECT_EQ(direct->y(), 0);
    EXPECT_EQ(simple.findChild("group")->x(), 0);
    EXPECT_EQ(simple.findChild("group")->y(), 15);
    const auto bounds = simple.get_view()->getBounds(simple.get_view().get());
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.y, 0);
}

TEST_F(LayoutControllerTest, TriggersRouteByTheButtonsName) {
    std::vector<std::string> calls;
    LayoutController::Callbacks callbacks;
    callbacks["GoButton"] = [&](platform::Event& e) {
        calls.push_back(dynamic_cast<platform::DisplayObject*>(e.target())->name());
    };
    LayoutController controller(kScreen, callbacks);
    controller.init();
    tap(*controller.findChild("look"));       // the tap lands on the button's picture
    tap(*controller.findChild("IdleButton")); // no handler: ignored
    EXPECT_EQ(calls, (std::vector<std::string>{"GoButton"}));
    controller.destroy();
    tap(*controller.findChild("look"));
    EXPECT_EQ(calls.size(), 1u);

    SimpleLayoutController simple(kScreen); // its buttons route nowhere, and nothing breaks
    tap(*simple.get_view()->getChildByName("group"));
}

TEST(LayoutControllerWithoutBuilder, GivesAnEmptyTracedView) {
    LayoutController::uiBuilder.reset();
    platform::TraceCapture traces;
    LayoutController controller(kScreen, {});
    controller.init();
    ASSERT_TRUE(controller.get_view());
    EXPECT_EQ(controller.get_view()->numChildren(), 0);
    EXPECT_TRUE(traces.contains("Screen.json"));
}
