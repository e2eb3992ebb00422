/*
 * Runs a real layout through loading, drawing and touch handling, then judges the outcome from a
 * screenshot. Shared registries are cleared, the atlas and font are queued and loaded, and the
 * layout builder is set before the controller is created. The controller's view goes under a root
 * sprite, a scripted run delivers one tap and saves the picture, and pixels are sampled from that
 * file.
 */
#include "../../support/TempDir.h"
#include "platform/Application.h"
#include "platform/display/TextureLoader.h"
#include "platform/text/BitmapFont.h"
#include "platform/tween/Tweener.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"

#include <gtest/gtest.h>

#include <vector>

using zentho::controller::LayoutController;
using zentho::media::GameAssetsManager;

namespace {
struct Rgb {
    int r, g, b;
};
Rgb at(const platform::TextureSource& shot, int x, int y) {
    // Pixels lie row by row at four bytes each: in a picture 800 wide, (292, 172) starts at byte
    // (172 * 800 + 292) * 4 = 551568. The fourth byte is skipped, and x and y must lie inside the
    // picture.
    const auto* p = shot.pixels().data() + (static_cast<std::size_t>(y) * shot.width() + x) * 4;
    return {p[0], p[1], p[2]};
}
} // namespace

// The shipped dialog, drawn headless by the real renderer: a tap on a button reaches the handler
// of its name, and the picture shows the frame, the green buttons and their white labels.
TEST(DifficultyLayoutRun, DrawsTheDialogAndRoutesATapByName) {
    platform::Tweener::reset();
    GameAssetsManager::reset();
    platform::FontRegistry::reset();
    platform::Application::Config config;
    config.headless = true;
    platform::Application app(config);
    ASSERT_TRUE(app.ok()) << app.error();
    auto& assets = GameAssetsManager::get_instance();
    assets.enqueueTextureAtlas("ui", "screens/textures/ui.png", "screens/textures/ui.xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.loadQueue(nullptr);
    LayoutController::uiBuilder =
        std::make_shared<platform::LayoutLoader>(std::make_shared<zentho::media::AssetMediator>());

    // The handlers hold this list by reference, so it must stay alive until app.run has returned.
    std::vector<std::string> chosen;
    LayoutController::Callbacks callbacks;
    for (const char* name : {"EasyButton", "NormalButton", "HardButton", "IronManButton"})
        callbacks[name] = [&](platform::Event& e) {
            chosen.push_back(dynamic_cast<platform::DisplayObject*>(e.target())->name());
        };
    LayoutController controller("screens/layouts/StateSelectDifficulty.json", callbacks);
    controller.init();
    auto root = std::make_shared<platform::Sprite>();
    root->addChild(controller.get_view());
    app.setRoot(root);

    testsupport::TempDir dir;
    platform::LaunchOptions script;
    script.frames = 4;
    script.taps = {{2, {400, 220}}}; // the second button
    script.screenshot = (dir.path() / "difficulty.png").string();
    EXPECT_EQ(app.run(script), 0);
    // Exactly one entry: a second call for the same tap would fail here too.
    EXPECT_EQ(chosen, std::vector<std::string>{"NormalButton"});

    auto shot = platform::TextureLoader::load(script.screenshot);
    ASSERT_TRUE(shot);
    const Rgb button = at(*shot, 292, 172); // lower left of "EasyButton", clear of its label
    // A lead of more than 20 rules out grey and white, whose channels are nearly equal.
    EXPECT_GT(button.g, button.r + 20);
    EXPECT_GT(button.g, button.b + 20);
    const Rgb parchment = at(*shot, 230, 380);
    EXPECT_GT(parchment.r, 180);
    EXPECT_GT(parchment.g, 150);
    int white = 0; // label pixels across the middle of "Easy"
    for (int x = 340; x < 460; ++x) {
        const Rgb p = at(*shot, x, 160);
        if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
    }
    EXPECT_GT(white, 10);

    // Shared state must not leak into later tests. A failed ASSERT returns before this point,
    // which is why the test also starts with resets.
    LayoutController::uiBuilder.reset();
    GameAssetsManager::reset();
    platform::FontRegistry::reset();
    platform::Tweener::reset();
}
