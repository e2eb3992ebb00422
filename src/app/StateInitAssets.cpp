/*
 * Brings in the drawing assets and global tables step by step, then decides how play opens. `init`
 * handles the skeletons and font and starts the tables; the last table to complete sets up the
 * layout builder and queues the interface atlases; full progress on that queue raises `_inited`.
 * Until then `update` only waits. After that it shows the loading picture, counts the session and
 * hands over to `StateInitScenario`, either for a new game or with the scenario the saved record
 * names.
 */
#include "app/StateInitAssets.h"

#include "app/StateInitScenario.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/scenarios/Scenario.h"
#include "platform/AssetFiles.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TextureLoader.h"
#include "platform/text/BitmapFont.h"
#include "platform/ui/LayoutLoader.h"
#include "zentho/config/CSVConfig.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

using currentGame::gamestate::GameState;
using zentho::config::CSVConfig;

namespace {

// Adding and removing listeners both walk this list, so a table placed here is covered by both.
// Its length has to agree with the count set in `loadGlobalTables`.
std::vector<CSVConfig*> globalTables() {
    using namespace currentGame::config;
    return {&ScenariosConfig::get_instance(), &UnitsConfig::get_instance(),
            &IdleResourcesConfig::get_instance()};
}

// Fetched anew at each use instead of being kept, since a `load` on the manager may put another
// record in place. `update` allows for a null result.
std::shared_ptr<GameState> record() {
    return zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<GameState>();
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

StateInitAssets::StateInitAssets() = default;

// The tables are singletons that outlive this state, so a listener left behind would call into a
// destroyed object.
StateInitAssets::~StateInitAssets() {
    stopListeningToTables();
}

void StateInitAssets::prefetch() {
    using platform::TextureLoader;
    // The loading picture and the difficulty dialog are drawn first; the jobs run in this order.
    TextureLoader::prefetch(std::string("screens/textures/") + INTERFACE_ATLASES[0] + ".png");
    TextureLoader::prefetch(std::string("fonts/") + FONT_FILE + ".png");
    using zentho::skeletal::factorys::ArmatureManager;
    for (const char* set : SKELETON_SETS) {
        const std::string folder = std::string("img/") + set + "_output/";
        ArmatureManager::prefetchSkeleton(folder + "skeleton.xml");
        TextureLoader::prefetch(folder + "texture.png");
    }
    // The units stand outside `SKELETON_SETS` because their single skeleton is paired with several
    // colour atlases, so their file is requested separately.
    ArmatureManager::prefetchSkeleton("img/units_output/skeleton.xml");
    // Starts at 1 because atlas 0 was already requested at the top, ahead of the skeleton sets.
    for (std::size_t i = 1; i < INTERFACE_ATLASES.size(); ++i)
        TextureLoader::prefetch(std::string("screens/textures/") + INTERFACE_ATLASES[i] + ".png");
}

void StateInitAssets::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    State::init(std::move(container));
    loadSkeletons();
    loadFont();
    loadGlobalTables();
}

void StateInitAssets::loadSkeletons() {
    auto& factory = zentho::skeletal::factorys::ArmatureManager::get_instance();
    for (const char* set : SKELETON_SETS) {
        const std::string folder = std::string("img/") + set + "_output/";
        factory.parseData(folder + "skeleton.xml", folder + "texture.xml", folder + "texture.png");
    }
    // One atlas per member colour over the same layout; a colour without its own picture wears
    // the neutral one.
    const std::string units = "img/units_output/";
    // The skeleton is parsed once and the atlases are added under their colour names, so the
    // colours share one set of bones. A colour "red", for example, looks for `texture_red.png`
    // and, if that file is absent, registers `texture.png` under "red" all the same.
    factory.parseSkeleton(units + "skeleton.xml");
    for (const auto& colour : currentGame::factions::FactionMember::COLORS) {
        std::string picture = units + "texture_" + colour + ".png";
        // With an error code `exists` does not throw: a path that cannot be examined counts as
        // absent and takes the neutral picture.
        std::error_code missing;
        if (!std::filesystem::exists(platform::AssetFiles::resolve(picture), missing))
            picture = units + "texture.png";
        factory.parseTexture(units + "texture.xml", picture, colour);
    }
    for (const auto& error : factory.errors())
        platform::trace(error);
    // Cleared once traced, so that another call of this static method reports only its own errors.
    factory.clearErrors();
}

// A font that fails to load does not stop the start-up: `FONT_NAME` is just left unregistered and
// the tables are loaded next.
void StateInitAssets::loadFont() {
    const std::string description = std::string("fonts/") + FONT_FILE + ".xml";
    if (auto font = platform::BitmapFont::load(description))
        platform::FontRegistry::registerFont(FONT_NAME, font);
    else
        platform::trace(description + ": the font cannot be loaded; texts are drawn with no glyphs");
}

void StateInitAssets::loadGlobalTables() {
    using namespace currentGame::config;
    // One for each table in `globalTables()` and for each `load` below; a new table has to be
    // added in all three places. It is set before the first `load` because a table may complete
    // inside that call: starting from 0, the first event would count down to -1 and pass for the
    // last one.
    _initedCount = 3;
    // Embedded tables complete inside `load`, so the listeners go first.
    for (auto* table : globalTables())
        table->addEventListener(CSVConfig::EVENT_COMPLETE, this, &StateInitAssets::onTableLoaded);
    // When the tables complete at once, the count goes 3, 2, 1, 0 during these calls, and the
    // whole of `onTablesLoaded` runs inside the last of them.
    ScenariosConfig::get_instance().load(ScenariosConfig::PATH);
    UnitsConfig::get_instance().load(UnitsConfig::PATH);
    IdleResourcesConfig::get_instance().load(IdleResourcesConfig::PATH);
}

void StateInitAssets::onTableLoaded(platform::Event&) {
    if (--_initedCount > 0) return;
    stopListeningToTables();
    onTablesLoaded();
}

// Reached from the last table, from `destroy` and from the destructor, so it may run more than
// once for the same state.
void StateInitAssets::stopListeningToTables() {
    for (auto* table : globalTables())
        table->removeEventListener(CSVConfig::EVENT_COMPLETE, this, &StateInitAssets::onTableLoaded);
}

void StateInitAssets::onTablesLoaded() {
    // The layout builder is a static that later screens use too, so it is put in place before the
    // atlases are queued and before any of those screens can be opened.
    _assetMediator = std::make_shared<zentho::media::AssetMediator>();
    zentho::controller::LayoutController::uiBuilder =
        std::make_shared<platform::LayoutLoader>(_assetMediator);
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    for (const char* name : INTERFACE_ATLASES) {
        const std::string base = std::string("screens/textures/") + name;
        assets.enqueueTextureAtlas(name, base + ".png", base + ".xml");
    }
    // The callback writes to this state, so the state has to live until progress reaches 1;
    // `update` keeps it waiting until then. Only the flag is set here, which leaves the change of
    // state to the next `update`.
    assets.loadQueue([this](double progress) {
        platform::trace("Loading assets: " + platform::formatDouble(progress));
        if (progress >= 1) _inited = true;
    });
}

int StateInitAssets::update() {
    if (!_inited) return CONTINUE;
    auto game = record();
    if (!game) {
        platform::trace("StateInitAssets: no game record; the game cannot go on");
        _inited = false; // traced once; nothing more to try
        return CONTINUE;
    }
    // The picture goes to the parent container at index 0, below the children already there, and
    // not into this state, which is about to be destroyed. Without a picture or a parent the game
    // still goes on.
    if (auto picture = zentho::media::GameAssetsManager::get_instance().getTexture("loadingScreen")) {
        if (_parent) _parent->addChildAt(std::make_shared<platform::Image>(picture), 0);
    } else {
        platform::trace("screens/textures/ui.xml: no texture \"loadingScreen\"; the stage stays black");
    }
    // Counted before the branch below; `continueGame` carries the new count across its own re-read
    // of the record.
    game->countPlaySession();
    auto& analytics = zentho::facades::AnalyticsFacade::get_instance();
    // The name is set before the page view so that "init" is already reported under it.
    analytics.set_playerName(game->get_firstPlay() ? "newPlayer" : "player");
    analytics.trackPageView("init");
    if (game->get_firstPlay())
        startNewGame();
    else
        continueGame();
    return NEXT_AND_DESTROY;
}

void StateInitAssets::destroy() {
    // The listeners go first, so no table can report to a state that its base class has torn down.
    stopListeningToTables();
    State::destroy();
}

void StateInitAssets::startNewGame() {
    // The flag makes `StateInitScenario` lead to the difficulty dialog instead of the campaign
    // once the scenario has loaded.
    set_nextState(std::make_shared<StateInitScenario>(currentGame::scenarios::Scenario::TUTORIAL, true));
}

void StateInitAssets::continueGame() {
    auto& manager = zentho::gamestate::GameStateManager::get_instance();
    auto game = record();
    // The count is held aside because `load` brings back the stored one. If the store says 4 and
    // this run made it 5, the re-read gives 4 and the setter below restores 5. The record is
    // fetched again as well, since the old pointer may no longer be the current one.
    const long long sessions = game->get_playSessions();
    manager.load();
    game = record();
    game->set_playSessions(sessions);
    // The program never writes an empty list; such a record still plays, in the first scenario.
    if (game->unlockedScenarios.empty()) {
        platform::trace("The saved game unlocks no scenario; \"MAIN\" is unlocked");
        game->unlockedScenarios.push_back(currentGame::scenarios::Scenario::TUTORIAL);
    }
    // A current scenario missing from the unlocked list is accepted only during an invasion or a
    // pending battle. Otherwise the last unlocked one replaces it: with "MAIN" and "A" unlocked
    // and "B" current, play resumes in "A". The block above ensures that `back()` has an element
    // to return.
    if (!contains(game->unlockedScenarios, game->get_currentScenario()) && !game->invadingFromScenario &&
        !game->battleInProgress) {
        game->set_currentScenario(game->unlockedScenarios.back());
        zentho::facades::AnalyticsFacade::get_instance().trackPageView("Invading-With-Null-Forces-Bug");
        manager.save();
    }
    // The record must be settled by now: the constructor called here reads the current scenario
    // and invasion mark, then saves the record, restored session count included.
    set_nextState(std::make_shared<StateInitScenario>(game->get_currentScenario()));
}

} // namespace app
