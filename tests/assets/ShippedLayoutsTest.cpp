/*
 * Builds the shipped screen layouts with the real loader and checks that they come out whole. The
 * suite loads the interface atlases and the bitmap font once, and the tests share them through the
 * GameAssetsManager singleton. One test builds each file in the layouts folder and expects no
 * trace output, another searches built trees for controls by name and type, and the last matches
 * unit ids with textures.
 */
#include "currentGame/config/UnitsConfig.h"
#include "platform/Trace.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/List.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using zentho::media::GameAssetsManager;

class ShippedLayouts : public ::testing::Test {
protected:
    // Runs once for the suite, so the tests must leave the loaded assets as they are. The files
    // are queued first and then read by a single loadQueue call.
    static void SetUpTestSuite() {
        auto& assets = GameAssetsManager::get_instance();
        for (const char* atlas : {"ui", "maps", "units"})
            assets.enqueueTextureAtlas(atlas, std::string("screens/textures/") + atlas + ".png",
                                       std::string("screens/textures/") + atlas + ".xml");
        assets.enqueueBitmapFont("EnchantedLand", "fonts/EnchantedLand-export.xml");
        assets.loadQueue(nullptr);
    }
    // Both singletons outlive the suite, so they are reset here to keep these assets out of suites
    // that run later.
    static void TearDownTestSuite() {
        GameAssetsManager::reset();
        platform::FontRegistry::reset();
    }
    static std::shared_ptr<platform::DisplayObjectContainer> build(const std::string& path) {
        return platform::LayoutLoader(std::make_shared<zentho::media::AssetMediator>()).load(path);
    }
    template <class T>
    static std::shared_ptr<T> find(platform::DisplayObject& root, const std::string& name) {
        // Walks the tree depth first and returns the first object with both the name and the type
        // T. A match by name with another type does not end the search; it goes on into that
        // object's children. No match gives a null pointer. The walk is a std::function because
        // the lambda has to call itself.
        std::function<std::shared_ptr<T>(platform::DisplayObject&)> walk = [&](platform::DisplayObject& o) {
            if (o.name() == name)
                if (auto hit = std::dynamic_pointer_cast<T>(o.shared_from_this())) return hit;
            if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&o))
                for (int i = 0; i < c->numChildren(); ++i)
                    if (auto hit = walk(*c->getChildAt(i))) return hit;
            return std::shared_ptr<T>();
        };
        return walk(root);
    }
};

} // namespace

// Every shipped layout finds all its pictures, kinds and params.
TEST_F(ShippedLayouts, BuildWithoutATrace) {
    for (const auto& entry : fs::directory_iterator(fs::path(TARNOVEL_SOURCE_ASSETS) / "screens/layouts")) {
        // A new capture for each layout, opened before the build, ties a trace to the file that
        // caused it.
        platform::TraceCapture traces;
        auto view = build("screens/layouts/" + entry.path().filename().string());
        EXPECT_TRUE(view) << entry.path();
        // front() is evaluated only when the check fails, and then there is at least one line.
        // GoogleTest skips the streamed message on success.
        EXPECT_TRUE(traces.lines().empty()) << entry.path() << ": " << traces.lines().front();
    }
}

// The dialogs' code finds its controls by these names and kinds.
TEST_F(ShippedLayouts, DialogsHoldTheirNamedControls) {
    auto deploy = build("screens/layouts/StateDeployUnit.json");
    EXPECT_TRUE(find<platform::List>(*deploy, "AvailableUnitsContainer"));
    EXPECT_TRUE(find<platform::TextField>(*deploy, "UnitName"));
    EXPECT_TRUE(find<platform::Button>(*deploy, "OkButton"));
    EXPECT_TRUE(find<platform::Button>(*deploy, "CancelButton"));
    for (const char* result : {"screens/layouts/StateLevelWon.json", "screens/layouts/StateLevelLose.json"}) {
        auto view = build(result);
        EXPECT_TRUE(find<platform::Button>(*view, "OkButton")) << result;
        EXPECT_TRUE(find<platform::DisplayObject>(*view, "grey50Percent")) << result;
        EXPECT_TRUE(find<platform::DisplayObject>(*view, "window_general")) << result;
    }
}

// The deploy list shows each unit kind by the picture named by its id.
TEST_F(ShippedLayouts, EveryUnitKindHasAPortrait) {
    auto& units = currentGame::config::UnitsConfig::get_instance();
    units.load(currentGame::config::UnitsConfig::PATH);
    // Without this an empty table would skip the loop and pass with nothing checked.
    ASSERT_FALSE(units.get_config().empty());
    for (const auto& [id, row] : units.get_config())
        EXPECT_TRUE(GameAssetsManager::get_instance().getTexture(id)) << id;
    // The table is a singleton too, so it is dropped for the tests that follow.
    currentGame::config::UnitsConfig::reset();
}
