#include "currentGame/map/PanController.h"

#include "../../support/TempDir.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/KeyCodes.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/WindowEvents.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Tweener.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using currentGame::map::PanController;
using currentGame::map::PanControllerEvent;
using platform::KeyCode;

namespace {

// Keys pressed (+code) or released (-code) before each frame, and where the frame leaves the map.
struct KeyFrame {
    std::vector<int> keys;
    double x, y, vx, vy;
};

// A camera over a bare touch layer and map container, with panning on, the live game record holding
// the default scroll settings, and the window's keys fed by hand.
class Camera : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        platform::WindowEvents::reset();
        platform::Tweener::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::gamestate::GameStateManager::get_instance().init(
            std::make_shared<currentGame::gamestate::GameState>());
        freshCamera();
    }
    void freshCamera() {
        camera.reset();
        map->setPosition(0, 0);
        camera = std::make_unique<PanController>(ui, map, 1000, 600, [] {});
        camera->set_allowPanning(true);
    }
    void TearDown() override {
        camera.reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::Tweener::reset();
        platform::WindowEvents::reset();
        platform::UserDataDir::clearOverride();
    }

    static void key(bool down, int code) {
        platform::KeyboardEvent event(
            down ? platform::WindowEvents::KEY_DOWN : platform::WindowEvents::KEY_UP, code);
        platform::WindowEvents::dispatcher().dispatchEvent(event);
    }
    void touch(platform::TouchPhase phase, double x, double y, int id = 0) {
        platform::TouchEvent event(phase, {x, y}, id);
        ui->dispatchEvent(event);
    }
    struct Frame {
        double x, y, vx, vy;
    };
    Frame frame() {
        camera->update();
        return {map->x(), map->y(), camera->currentSpeed().x, camera->currentSpeed().y};
    }
    void play(const char* name, const std::vector<KeyFrame>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            for (int k : frames[i].keys)
                key(k > 0, std::abs(k));
            const auto got = frame();
            const auto& want = frames[i];
            EXPECT_NEAR(got.x, want.x, 1e-9) << name << " frame " << i + 1;
            EXPECT_NEAR(got.y, want.y, 1e-9) << name << " frame " << i + 1;
            EXPECT_NEAR(got.vx, want.vx, 1e-9) << name << " frame " << i + 1;
            EXPECT_NEAR(got.vy, want.vy, 1e-9) << name << " frame " << i + 1;
        }
    }

    testsupport::TempDir dir;
    std::shared_ptr<platform::Sprite> ui = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> map = std::make_shared<platform::Sprite>();
    std::unique_ptr<PanController> camera;
};

TEST_F(Camera, KeyScrollingFrameByFrame) {
    const int L = KeyCode::LEFT, R = KeyCode::RIGHT, U = KeyCode::UP, D = KeyCode::DOWN;
    const struct {
        const char* name;
        double startX, startY;
        std::vector<KeyFrame> frames;
    } cases[] = {
        // At rest each frame only cuts the position to whole pixels, towards zero.
        {"no key", 0.6, -3.7, {{{}, 0, -3, 0, 0}, {{}, 0, -3, 0, 0}}},
        // Left moves the map right, 2 pixels faster each frame; the other letters' codes too.
        {"left", 0, 0, {{{L}, 2, 0, 2, 0}, {{}, 6, 0, 4, 0}, {{}, 12, 0, 6, 0}}},
        {"A", 0, 0, {{{KeyCode::A}, 2, 0, 2, 0}, {{-KeyCode::A}, 2 + 2 / 1.5, 0, 2 / 1.5, 0}}},
        {"W and S",
         0,
         0,
         {{{KeyCode::W}, 0, 2, 0, 2}, {{-KeyCode::W, KeyCode::S}, 0, 3, 0, 1}, {{}, 0, 2, 0, -1}}},
        // The right-key step runs after the left-key step: together they move the map 1 pixel right.
        {"left and right", 0, 0, {{{L, R}, 1, 0, 1, 0}, {{}, 2, 0, 1, 0}, {{}, 3, 0, 1, 0}}},
        // Up runs after down: together they move the map 1 pixel up.
        {"up and down", 0, 0, {{{U, D}, 0, -1, 0, -1}, {{}, 0, -2, 0, -1}}},
        // After release the speed falls to two thirds each frame.
        {"easing",
         0,
         0,
         {{{L}, 2, 0, 2, 0},
          {{}, 6, 0, 4, 0},
          {{-L}, 6 + 4 / 1.5, 0, 4 / 1.5, 0},
          {{}, 6 + 4 / 1.5 + 4 / 2.25, 0, 4 / 2.25, 0}}},
        // Right pressed while the map still slides right: cut to 1 at once, then reversing by 2.
        {"right against a slide",
         0,
         0,
         {{{L}, 2, 0, 2, 0},
          {{}, 6, 0, 4, 0},
          {{}, 12, 0, 6, 0},
          {{-L, R}, 13, 0, 1, 0},
          {{}, 12, 0, -1, 0},
          {{}, 9, 0, -3, 0}}},
    };
    for (const auto& c : cases) {
        freshCamera();
        map->setPosition(c.startX, c.startY);
        play(c.name, c.frames);
    }
}

TEST_F(Camera, HeldKeysAccelerateToTheCapAndEaseToRestAfterRelease) {
    // Left alone: 2, 4, ... 30, then held at 30.
    key(true, KeyCode::LEFT);
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_DOUBLE_EQ(camera->currentSpeed().x, 30);

    // Diagonally the speed's length is capped, its direction kept.
    key(false, KeyCode::LEFT);
    for (int i = 0; i < 40; ++i)
        frame();
    ASSERT_EQ(camera->currentSpeed().x, 0);
    key(true, KeyCode::LEFT);
    key(true, KeyCode::UP);
    for (int i = 0; i < 20; ++i)
        frame();
    const auto& v = camera->currentSpeed();
    EXPECT_NEAR(v.magnitude(), 30, 1e-9);
    EXPECT_DOUBLE_EQ(v.x, v.y);

    // Released: each component (21.2) falls below 0.01 after 19 divisions by 1.5, stops on the
    // 20th frame, and the map rests on whole pixels.
    key(false, KeyCode::LEFT);
    key(false, KeyCode::UP);
    int frames = 0;
    while ((camera->currentSpeed().x != 0 || camera->currentSpeed().y != 0) && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(map->x(), std::trunc(map->x()));
    EXPECT_EQ(map->y(), std::trunc(map->y()));
    const double restX = map->x();
    frame();
    EXPECT_EQ(map->x(), restX);
}

TEST_F(Camera, ScrollSettingsComeFromTheLiveGameRecord) {
    auto record = zentho::gamestate::GameStateManager::get_instance()
                      .get_gameStateAs<currentGame::gamestate::GameState>();
    auto& settings = record->get_settings();
    settings.scrollSpeed = 5;
    settings.scrollMaxSpeed = 8;
    key(true, KeyCode::RIGHT);
    EXPECT_EQ(frame().vx, -5);
    EXPECT_EQ(frame().vx, -8);
    // Without a record the defaults hold.
    zentho::gamestate::GameStateManager::resetInstance();
    key(false, KeyCode::RIGHT);
    key(true, KeyCode::LEFT);
    EXPECT_EQ(frame().vx, -1); // cut to the default stop speed
    EXPECT_EQ(frame().vx, 1);
}

TEST_F(Camera, PanningSwitchRegistersTheDragOnceAndGatesTheKeys) {
    platform::TraceCapture traces;
    camera->set_allowPanning(true);
    EXPECT_TRUE(traces.contains(">>>>>>>>>>> allowPanning = true"));
    EXPECT_TRUE(camera->get_allowPanning());

    // One registration: a drag moves the map once, by the finger's movement.
    touch(platform::TouchPhase::BEGAN, 100, 100);
    touch(platform::TouchPhase::MOVED, 130, 90);
    touch(platform::TouchPhase::MOVED, 135, 95);
    touch(platform::TouchPhase::ENDED, 135, 95);
    EXPECT_EQ(std::pair(map->x(), map->y()), std::pair(35.0, -5.0));
    touch(platform::TouchPhase::HOVER, 400, 400);
    EXPECT_EQ(map->x(), 35);

    camera->set_allowPanning(false);
    EXPECT_TRUE(traces.contains(">>>>>>>>>>> allowPanning = false"));
    EXPECT_FALSE(camera->get_allowPanning());
    // The screen's own touch handler on the layer is not the camera's drag.
    auto own = ui->addEventListener(platform::TouchEvent::TOUCH, [](platform::Event&) {});
    EXPECT_FALSE(camera->get_allowPanning());
    touch(platform::TouchPhase::BEGAN, 0, 0);
    touch(platform::TouchPhase::MOVED, 50, 50);
    EXPECT_EQ(map->x(), 35);

    // Keys pressed while panning is off are ignored; a release still counts.
    key(true, KeyCode::LEFT);
    EXPECT_EQ(frame().vx, 0);
    camera->set_allowPanning(true);
    key(true, KeyCode::RIGHT);
    camera->set_allowPanning(false);
    key(false, KeyCode::RIGHT);
    camera->set_allowPanning(true);
    EXPECT_EQ(frame().vx, 0); // the right key let go while panning was off is not held
    key(true, KeyCode::ENTER);
    EXPECT_EQ(frame().vx, 0);
}

TEST_F(Camera, ADragIsMeasuredInTheMapsOwnScale) {
    map->setScale(2);
    touch(platform::TouchPhase::BEGAN, 100, 100, 3);
    touch(platform::TouchPhase::MOVED, 140, 120, 3);
    EXPECT_EQ(std::pair(map->x(), map->y()), std::pair(20.0, 10.0));
    // A move of a touch whose start the camera never saw only marks where it is.
    touch(platform::TouchPhase::MOVED, 300, 300, 4);
    EXPECT_EQ(map->x(), 20);
}

TEST_F(Camera, AGlideCentresItsPointInOneSecondAndANewOneTakesOver) {
    auto& tweens = platform::Tweener::instance();
    camera->goTo({500, 300});
    tweens.advanceTime(0.5);
    EXPECT_LT(map->x(), -50); // an ease-out: more than half the way after half the time
    EXPECT_GT(map->x(), -100);
    tweens.advanceTime(0.5);
    EXPECT_EQ(std::pair(map->x(), map->y()), std::pair(-100.0, -60.0));
    EXPECT_EQ(map->scaleX(), 1);

    camera->goTo({0, 0});
    tweens.advanceTime(0.4);
    camera->goTo(PanControllerEvent(PanControllerEvent::GOTO, platform::Point{900, 40}));
    tweens.advanceTime(0.7);
    EXPECT_TRUE(tweens.isTweening(map.get()));
    tweens.advanceTime(0.31);
    EXPECT_EQ(std::pair(map->x(), map->y()), std::pair(-500.0, 200.0));
    EXPECT_FALSE(tweens.isTweening(map.get()));

    // Already centred: the glide still takes its second and moves nothing.
    camera->goTo({900, 40});
    tweens.advanceTime(0.9);
    EXPECT_TRUE(tweens.isTweening(map.get()));
    EXPECT_EQ(map->x(), -500);

    // A request without a point changes nothing.
    tweens.advanceTime(1);
    camera->goTo(PanControllerEvent(PanControllerEvent::GOTO, std::nullopt));
    EXPECT_FALSE(tweens.isTweening(map.get()));
    tweens.advanceTime(1);
    EXPECT_EQ(std::pair(map->x(), map->y()), std::pair(-500.0, 200.0));
}

TEST_F(Camera, ResetLetsGoOfKeysDragGlideAndContainers) {
    camera->goTo({500, 300});
    key(true, KeyCode::LEFT);
    camera->reset();
    EXPECT_FALSE(ui->hasEventListener(platform::TouchEvent::TOUCH));
    EXPECT_FALSE(platform::WindowEvents::dispatcher().hasEventListener(platform::WindowEvents::KEY_DOWN));
    platform::Tweener::instance().advanceTime(1);
    EXPECT_EQ(map->x(), 0);
    camera->update();
    camera->goTo({1, 1});
    EXPECT_EQ(map->x(), 0);
    EXPECT_EQ(map.use_count(), 1);
    EXPECT_EQ(ui.use_count(), 1);
}

TEST_F(Camera, ZoomAndBoundsGlideWithinTheirLimits) {
    auto& tweens = platform::Tweener::instance();
    camera->zoomTo(3); // clamped to 2, about the stage's centre
    tweens.advanceTime(1);
    EXPECT_EQ(map->scaleX(), 2);
    EXPECT_EQ(std::pair(map->x(), map->y()), std::pair(-400.0, -240.0));
    EXPECT_FALSE(camera->canZoomIn());
    camera->zoomOut();
    tweens.advanceTime(1);
    EXPECT_EQ(camera->zoomAmount(), 1.75);
    EXPECT_TRUE(camera->canZoomOut());

    camera->setZoomParams(1, 2, 0.25, 1);
    map->setScale(1);
    const auto limits = camera->getLimits(); // map 1000 x 600, view port 200, 120, 400 x 240
    EXPECT_EQ(limits.x, -400);
    EXPECT_EQ(limits.y, -240);
    EXPECT_EQ(limits.right(), 200);
    EXPECT_EQ(limits.bottom(), 120);
    map->setPosition(500, -300);
    camera->checkBounds();
    tweens.advanceTime(0.5);
    EXPECT_EQ(std::pair(map->x(), map->y()), std::pair(200.0, -240.0));
}

} // namespace
