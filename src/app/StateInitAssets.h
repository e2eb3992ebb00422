#pragma once

#include "platform/Event.h"
#include "zentho/statelib/State.h"

#include <array>
#include <memory>

namespace zentho::media {
class AssetMediator;
}

namespace app {

// Loads everything the screens draw and the global tables, once per run, then opens a new game
// or continues the saved one.
class StateInitAssets : public zentho::statelib::State {
public:
    // Skeleton sets loaded with their own atlas, in loading order ("img/<set>_output/...").
    static constexpr std::array<const char*, 6> SKELETON_SETS = {"ui",        "tactic-ui",    "sfx",
                                                                 "buildings", "upperTerrain", "MAIN"};
    // Interface atlases under "screens/textures/", in loading order.
    static constexpr std::array<const char*, 3> INTERFACE_ATLASES = {"ui", "maps", "units"};
    static constexpr const char* FONT_FILE = "EnchantedLand-export";
    static constexpr const char* FONT_NAME = "EnchantedLand";

    StateInitAssets();
    ~StateInitAssets() override;

    // Starts reading the skeleton files and decoding the pictures this state will load on worker
    // threads (the unit colours aside: each is decoded once an armature shows it), those of the
    // first screens first. Nothing is registered or traced before `init`.
    static void prefetch();

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    int update() override;
    void destroy() override;

    void startNewGame();
    void continueGame();

    bool get_inited() const { return _inited; }

    // The skeleton sets (one atlas per member colour for the units) and the bitmap font; also
    // used by the headless battle tools.
    static void loadSkeletons();
    static void loadFont();

private:
    void loadGlobalTables();
    void onTableLoaded(platform::Event& event);
    void stopListeningToTables();
    void onTablesLoaded();

    int _initedCount = 0;
    bool _inited = false;
    std::shared_ptr<zentho::media::AssetMediator> _assetMediator;
};

} // namespace app
