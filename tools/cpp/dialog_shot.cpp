// Draws the battle's dialogs headless as a player meets them, to look at them without a battle:
//   dialog_shot OUTDIR [PICTURE.png]
// writes OUTDIR/StateDeployUnit.png (the first player of scenario "MAIN" deploying on a grass cell,
// with part of its army in stock and the first type picked), StateLevelWon.png and
// StateLevelLose.png (the same player attacking the owner of "P2"). The dialogs lie over PICTURE,
// such as a battle map drawn by map_shot, or over the loading picture. Nothing is saved.
#include "HeadlessTool.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/StateDeployUnit.h"
#include "currentGame/states/StateLevelLose.h"
#include "currentGame/states/StateLevelWon.h"
#include "currentGame/turns/TurnManager.h"
#include "graph/Center.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "platform/display/Image.h"
#include "platform/display/TextureLoader.h"
#include "platform/ui/List.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace currentGame;

namespace {

// Opens the dialog over the root, lets its fade-in end, draws it and closes it again.
bool shoot(platform::Application& app, const std::shared_ptr<platform::Sprite>& layer,
           const std::shared_ptr<zentho::states::base::LayoutState>& dialog, const fs::path& file,
           const std::function<void()>& afterOpen = {}) {
    // The same layer serves one dialog after another, so each dialog has to be fully gone before
    // the next one is opened on it.
    dialog->init(layer);
    dialog->show();
    // Runs once the dialog is open but before its frames are drawn, so a change made here, such as
    // picking a row, shows in the picture.
    if (afterOpen) afterOpen();
    // The wait is a fixed count of frames, not a test that the fade has ended; an opening
    // animation longer than 40 frames would be caught part way.
    for (int frame = 0; frame < 40; ++frame)
        app.runFrame();
    // The result is kept instead of returned at once, so that the dialog is destroyed even when
    // the picture could not be written.
    const bool saved = app.saveScreenshot(file);
    dialog->destroy();
    // Gives whatever destroy() started the frames it needs to finish before the layer is used
    // again.
    for (int frame = 0; frame < 40; ++frame)
        app.runFrame();
    std::printf("%s\n", file.string().c_str());
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    // argc counts the program name, so 2 means OUTDIR alone and 3 means OUTDIR with a picture.
    // Exit code 2 stands for wrong usage, 1 for a failed run.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR [picture beneath.png]\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const fs::path scratch = fs::temp_directory_path() / ("dialog_shot-" + std::to_string(getpid()));
    // Set before the application starts and the game state is initialised, so that user data goes
    // to the scratch folder and not to the player's own.
    platform::UserDataDir::setOverride(scratch);
    // The manual clock and the fixed seed go in before anything can ask for time or chance, so
    // that runs do not differ through either.
    platform::Services::setClock(std::make_shared<platform::ManualClock>());
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(1));

    auto application = tools::startHeadless();
    if (!application) return 1;
    platform::Application& app = *application;
    tools::loadInterfaceAssets();
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    // This pointer is static and would outlive main's locals, which is why it is reset by hand at
    // the end.
    zentho::controller::LayoutController::uiBuilder =
        std::make_shared<platform::LayoutLoader>(std::make_shared<zentho::media::AssetMediator>());

    zentho::gamestate::GameStateManager::get_instance().init(std::make_shared<gamestate::GameState>());
    // The tables come before the scenario lookup, which finds its entry in them.
    config::ScenariosConfig::get_instance().load(config::ScenariosConfig::PATH);
    config::UnitsConfig::get_instance().load(config::UnitsConfig::PATH);
    config::IdleResourcesConfig::get_instance().load(config::IdleResourcesConfig::PATH);
    auto* scenario = scenarios::Scenario::get(scenarios::Scenario::TUTORIAL);
    if (!scenario) return 1; // traced by the tables
    scenario->loadConfig();
    auto& factions = factions::FactionsManager::get_instance();
    // Provinces need their owners before getOwner() can name the defender of P2 below.
    factions.preAssignProvinces();
    auto* player = factions.get_primaryPlayer();
    auto* defender = provinces::ProvincesManager::get_instance().getOwner("P2");
    if (!player || !defender) {
        std::fprintf(stderr, "scenario %s has no player1 or no owner of P2\n", scenario->id.c_str());
        return 1;
    }

    auto& engine = *player->strategicInfo->idleEngine;
    // One call is made per entry, so a name listed three times asks for three units: 3 soldiers, 2
    // archers, 1 general and 1 paladin. This comes before the deployable units are set up, so that
    // the stock is there by then.
    for (const char* unit : {"SOLDIER", "SOLDIER", "SOLDIER", "ARCHER", "ARCHER", "GENERAL", "PALADIN"})
        engine.forceProductCreation(unit);
    factions::TacticalInfoUtils::initializeDeployableUnits(*player);
    // Set after the call above, so 3 is the value in force when the deploy dialog opens.
    player->tacticalInfo->deployPoints = 3;
    for (auto* m : {player, defender})
        m->tacticalInfo->isPlaying = true;
    // The battle is set in P2, the province whose owner was taken as defender. The callback does
    // nothing because no turn is played here.
    turns::TurnManager::get_instance().init("P2", [](factions::FactionMember&, bool) {});

    auto root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Texture> under = assets.getTexture("loadingScreen");
    if (argc == 3) {
        auto source = platform::TextureLoader::load(argv[2]);
        if (!source) return 1; // traced with its path
        under = platform::Texture::fromSource(source);
    }
    // Children are drawn in the order they are added, so the picture goes in before the dialogs'
    // layer. Without a texture the dialogs are drawn over the bare stage.
    if (under) root->addChild(std::make_shared<platform::Image>(under));
    auto layer = std::make_shared<platform::Sprite>();
    root->addChild(layer);
    app.setRoot(root);

    // The deploy dialog is given the address of this local, so the cell has to outlive it.
    graph::Center cell;
    cell.terrainType = mapElements::terrains::TerrainType::GRASSLAND;
    auto deploy = std::make_shared<states::StateDeployUnit>(&cell);
    // The pick waits until the dialog is open, when its children can be found. If the list is
    // missing or of another type, the picture is still taken, without a pick.
    bool ok = shoot(app, layer, deploy, out / "StateDeployUnit.png", [&] {
        if (auto list =
                std::dynamic_pointer_cast<platform::List>(deploy->findChild("AvailableUnitsContainer")))
            list->setSelectedIndex(0);
    });
    // Set after the deploy picture, so only the two result dialogs are opened with this income
    // rate.
    engine.globalNetIncomeRate = 5;
    // shoot() stands left of && so that it runs even after an earlier failure. If the first save
    // failed, ok is false, this picture is still written and ok stays false.
    ok = shoot(app, layer, std::make_shared<states::StateLevelWon>(player, defender, player, "P2"),
               out / "StateLevelWon.png") &&
         ok;
    ok = shoot(app, layer, std::make_shared<states::StateLevelLose>(player, defender, defender, "P2"),
               out / "StateLevelLose.png") &&
         ok;

    // finishSaves() has to come before the scratch folder is removed, or a save still under way
    // could write into it.
    turns::TurnManager::reset();
    zentho::controller::LayoutController::uiBuilder.reset();
    zentho::gamestate::GameStateManager::finishSaves();
    // With an error code remove_all reports failure instead of throwing, so a leftover folder does
    // not change the exit code.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return ok ? 0 : 1;
}
