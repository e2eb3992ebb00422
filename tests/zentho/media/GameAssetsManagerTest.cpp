/*
 * Checks the asset registry through its shared instance: items are queued by name, loadQueue loads
 * them and reports progress, and lookups by name then serve textures and atlas regions. Fonts
 * loaded this way are read back from the separate FontRegistry. The last test feeds shipped assets
 * through the same path, builds a dialog from a layout with an AssetMediator, and inspects the
 * resulting display tree. Assets must be loaded before the layout is built, since its textures and
 * font are looked up during these steps.
 */
#include "zentho/media/GameAssetsManager.h"
#include "platform/Trace.h"
#include "platform/text/BitmapFont.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "zentho/media/AssetMediator.h"

#include <gtest/gtest.h>

#include <vector>

using zentho::media::GameAssetsManager;

namespace {
// Both registries outlive a single test, so they are emptied on either side: before, against
// leftovers from earlier tests, and after, so nothing loaded here leaks onward.
struct GameAssetsManagerTest : ::testing::Test {
    void SetUp() override {
        GameAssetsManager::reset();
        platform::FontRegistry::reset();
    }
    void TearDown() override {
        GameAssetsManager::reset();
        platform::FontRegistry::reset();
    }
};
} // namespace

TEST_F(GameAssetsManagerTest, TexturesAreFoundAmongTexturesThenAtlasRegions) {
    auto& assets = GameAssetsManager::get_instance();
    EXPECT_EQ(&assets, &GameAssetsManager::getInstance());
    // All regions share one sheet and differ in x (0, 8, 16, 24), so region().x alone tells which
    // entry a lookup chose.
    auto sheet = platform::Texture::solid(32, 32, 0xffffffff);
    auto first = std::make_shared<platform::TextureAtlas>(sheet, "first");
    first->addRegion("shared", {0, 0, 8, 8});
    first->addRegion("icons/a", {8, 0, 8, 8});
    auto second = std::make_shared<platform::TextureAtlas>(sheet, "second");
    second->addRegion("shared", {16, 0, 8, 8});
    second->addRegion("icons/b", {24, 0, 8, 8});
    assets.addTextureAtlas("first", first);
    assets.addTextureAtlas("second", second);
    EXPECT_EQ(assets.getTexture("shared")->region().x, 0); // the first atlas registered wins
    EXPECT_EQ(assets.getTexture("icons/b")->region().x, 24);
    auto plain = platform::Texture::solid(2, 2, 0);
    assets.addTexture("shared", plain);
    EXPECT_EQ(assets.getTexture("shared"), plain); // plain textures before regions
    EXPECT_EQ(assets.getTextureNames("icons/"), (std::vector<std::string>{"icons/a", "icons/b"}));
    EXPECT_EQ(assets.getTexture("missing"), nullptr);
    // The instance is fetched again after the reset; the earlier reference is not used past this
    // point.
    GameAssetsManager::reset();
    EXPECT_EQ(GameAssetsManager::get_instance().getTexture("icons/a"), nullptr);
}

TEST_F(GameAssetsManagerTest, LoadQueueReportsProgressEndingAtOne) {
    auto& assets = GameAssetsManager::get_instance();
    std::vector<double> reports;
    assets.loadQueue([&](double p) { reports.push_back(p); });
    EXPECT_EQ(reports, std::vector<double>{1.0}); // an empty queue is done at once

    reports.clear();
    platform::TraceCapture traces;
    assets.enqueueTextureAtlas("ui", "screens/textures/ui.png", "screens/textures/ui.xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.enqueueTexture("broken", "screens/textures/none.png");
    // An atlas counts as one item although it names two files.
    EXPECT_EQ(assets.queueLength(), 3u);
    assets.loadQueue([&](double p) { reports.push_back(p); });
    // Each item gives one report, the broken one included, so a failure cannot leave the progress
    // short of 1.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports.back(), 1.0);
    EXPECT_LT(reports[0], reports[1]);
    EXPECT_EQ(assets.queueLength(), 0u);
    EXPECT_TRUE(traces.contains("none.png")); // a failed item is traced and skipped
    EXPECT_EQ(assets.getTexture("broken"), nullptr);
    // The atlas name itself answers as a texture, and levelUp_button, never queued by name, is
    // found too.
    ASSERT_TRUE(assets.getTexture("ui"));
    EXPECT_TRUE(assets.getTexture("levelUp_button"));
    auto font = platform::FontRegistry::get("EnchantedLand");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->glyph(U'E'));
}

TEST_F(GameAssetsManagerTest, AProgressCallbackThatResetsTheManagerEndsTheLoading) {
    auto& assets = GameAssetsManager::get_instance();
    assets.enqueueTexture("a", "screens/textures/ui.png");
    assets.enqueueTexture("b", "screens/textures/ui.png");
    std::vector<double> reports;
    assets.loadQueue([&](double p) {
        reports.push_back(p);
        // The reset comes from inside loadQueue after the first of two items, so progress stands
        // at 1/2 and no second report may follow.
        GameAssetsManager::reset();
    });
    EXPECT_EQ(reports, std::vector<double>{0.5});
    EXPECT_EQ(GameAssetsManager::get_instance().getTexture("b"), nullptr);
}

// The shipped difficulty dialog holds the controls the screen looks up, with every texture found.
TEST_F(GameAssetsManagerTest, DifficultyLayoutBuildsCompleteFromTheShippedAssets) {
    auto& assets = GameAssetsManager::get_instance();
    assets.enqueueTextureAtlas("ui", "screens/textures/ui.png", "screens/textures/ui.xml");
    assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
    assets.loadQueue(nullptr);
    // Capturing starts after the loading, so the traces checked are those of building the layout.
    platform::TraceCapture traces;
    platform::LayoutLoader loader(std::make_shared<zentho::media::AssetMediator>());
    auto view = loader.load("screens/layouts/StateSelectDifficulty.json");
    // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    // A std::function, because the lambda has to call itself; it lists parents before their
    // children.
    std::function<void(const platform::DisplayObjectContainer&)> walk =
        [&](const platform::DisplayObjectContainer& c) {
            for (const auto& child : c.children()) {
                found.push_back(child);
                if (auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(child.get()))
                    walk(*inner);
            }
        };
    walk(*view);
    auto byName = [&](const std::string& name) -> std::shared_ptr<platform::DisplayObject> {
        for (const auto& o : found)
            if (o->name() == name) return o;
        return nullptr;
    };
    for (const char* name : {"grey50Percent", "window_general", "Difficulty"})
        EXPECT_TRUE(byName(name)) << name;
    // Starting below zero lets the first button sit at y 0.
    double lastY = -1;
    for (const char* name : {"EasyButton", "NormalButton", "HardButton", "IronManButton"}) {
        auto button = std::dynamic_pointer_cast<platform::ContainerButton>(byName(name));
        ASSERT_TRUE(button) << name;
        auto text = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("text"));
        ASSERT_TRUE(text) << name;
        EXPECT_FALSE(text->layout().glyphs.empty()) << name;
        // Button and frame bounds are taken with the same argument, so they can be compared; the
        // button's centre must lie within the frame.
        const auto b = button->getBounds(nullptr);
        EXPECT_GT(b.y, lastY) << name; // stacked top to bottom inside the frame
        lastY = b.y;
        EXPECT_TRUE(
            byName("window_general")->getBounds(nullptr).contains(b.x + b.width / 2, b.y + b.height / 2));
    }
    auto easy = std::dynamic_pointer_cast<platform::ContainerButton>(byName("EasyButton"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(easy->getChildByName("text"))->text(), "Easy");
}
