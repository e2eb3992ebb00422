// A battle on a shipped map without its screen: the camera tours a deploy zone, the painter shows a
// unit's movement range, and units are deployed, withdrawn and killed through the registry.

#include "../../support/TempDir.h"
#include "../support/BattleFixture.h"
#include "currentGame/factions/events/FactionEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/map/BattleMapTrial.h"
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/PanController.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/WindowEvents.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

using namespace currentGame;
using mapElements::units::events::UnitEvent;

namespace {

class BattleOnShippedMap : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::UserDataDir::setOverride(dir.path());
        platform::WindowEvents::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::gamestate::GameStateManager::get_instance().init(std::make_shared<gamestate::GameState>());
        loadShippedUnits();
        map::BattleMapTrial::loadMembers("MAIN", "assets/config/Scenarios/MAIN");
    }
    void TearDown() override {
        trial.reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::WindowEvents::reset();
        platform::UserDataDir::clearOverride();
        BattleFixture::TearDown();
    }

    factions::TacticalInfo& info(const std::string& member) {
        return *factions::FactionsManager::get_instance().getMemberByName(member)->tacticalInfo;
    }
    // A unit of the kind, dropped on the cell and announced as the deploy dialog does.
    Unit& deploy(const std::string& kind, const std::string& owner, graph::Center* cell) {
        auto unit = mapElements::units::UnitFactory::get_instance().createUnitById(kind);
        unit->set_owner(owner);
        trial->elements().addChild(unit);
        unit->set_positionNode(cell);
        UnitEvent deployed(UnitEvent::EVENT_DEPLOY_UNIT, unit.get());
        events::MainEventDispatcher::get_instance().dispatchEvent(deployed);
        return *unit;
    }

    testsupport::TempDir dir;
    std::unique_ptr<map::BattleMapTrial> trial;
};

} // namespace

TEST_F(BattleOnShippedMap, TheCameraToursAZoneRangesArePaintedAndUnitsDeployWithdrawAndDie) {
    trial = std::make_unique<map::BattleMapTrial>();
    {
        platform::TraceCapture traces;
        ASSERT_TRUE(trial->load("maps/mapP2.tmx", "tutorialPlayer")) << trial->levelMap().get_loadError();
        EXPECT_EQ(traces.lines(), std::vector<std::string>{});
    }
    logBus(factions::events::FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED, [](platform::Event& e) {
        return static_cast<factions::events::FactionMemberEvent&>(e).member->id;
    });
    auto& tiled = *trial->levelMap().get_map();
    EXPECT_EQ(tiled.deployPoints, 4);
    // The province's own buildings went to its holder, with their deploy points.
    for (const auto& building : trial->model().get_allBuildings())
        EXPECT_NE(building->get_owner(), "objective");
    EXPECT_FALSE(info("tutorialPlayer").get_buildings().empty());
    const int defenderPoints = info("tutorialPlayer").deployPoints;
    EXPECT_GT(defenderPoints, 0);

    // The camera glides to the attacker's zone.
    const auto tour = tiled.getDeployZoneLocations({"P1"});
    ASSERT_EQ(tour.size(), 1u);
    auto ui = std::make_shared<platform::Sprite>();
    map::PanController camera(ui, trial->levelMapPtr(), 840, 600, [] {});
    camera.goTo(tour.front());
    advance(1.05);
    EXPECT_NEAR(trial->levelMap().x(), map::PanController::CENTER_X - tour.front().x, 1e-9);
    EXPECT_NEAR(trial->levelMap().y(), map::PanController::CENTER_Y - tour.front().y, 1e-9);

    // The attacker shows its zone and deploys two soldiers on it.
    auto& attacker = info("player1");
    attacker.deployPoints = tiled.deployPoints;
    attacker.deployableUnits = {{"SOLDIER", 2}};
    tiled.changeDeployZoneVisibility("P1");
    trial->levelMap().renderMap();
    const auto& zone = tiled.get_deployZones().at("P1");
    ASSERT_GE(zone.size(), 2u);
    auto cellOf = [&](const map::DeployTileData& entry) {
        return tiled.getCenterForXY(entry.point.x, entry.point.y);
    };
    Unit& first = deploy("SOLDIER", "player1", cellOf(zone[0]));
    Unit& second = deploy("SOLDIER", "player1", cellOf(zone[1]));
    EXPECT_EQ(attacker.deployPoints, 2);
    EXPECT_FALSE(attacker.deployableUnits.contains("SOLDIER"));
    EXPECT_EQ(trial->model().get_allUnits().size(), 2u);

    // Its movement range painted on the overlay, one hexagon on each cell.
    auto overlay = std::make_shared<platform::Sprite>();
    map::HexagonalGridGroup painter(overlay);
    const auto range = trial->levelMap().getMovementRange(first);
    ASSERT_FALSE(range.empty());
    painter.paintCenters(range, map::StylePreset::STYLE_MOVEMENT_RANGE);
    ASSERT_EQ(painter.currentHexagons().size(), range.size());
    EXPECT_EQ(painter.currentHexagons().front()->center, range.front());

    // The second is withdrawn: its point and unit come back.
    UnitEvent withdrawn(UnitEvent::EVENT_WITHDRAW_UNIT, &second);
    events::MainEventDispatcher::get_instance().dispatchEvent(withdrawn);
    EXPECT_EQ(attacker.deployPoints, 3);
    EXPECT_EQ(attacker.deployableUnits.at("SOLDIER"), 1);
    EXPECT_EQ(trial->model().get_allUnits().size(), 1u);

    // A defender deployed beside the soldier is struck down; its death ends with its animation.
    graph::Center* besideFirst = nullptr;
    for (auto* n : first.get_positionNode()->neighbors)
        if (!n->content && first.canDeployIn(n)) besideFirst = n;
    ASSERT_NE(besideFirst, nullptr);
    auto& defender = info("tutorialPlayer");
    defender.deployableUnits = {{"PEASANT", 1}};
    Unit& peasant = deploy("PEASANT", "tutorialPlayer", besideFirst);
    EXPECT_EQ(defender.deployPoints, defenderPoints - 1);
    while (!peasant.isDead())
        first.attack(peasant);
    advance(3);
    EXPECT_EQ(besideFirst->content, nullptr);
    EXPECT_EQ(defender.get_lostUnits().size(), 1u);
    EXPECT_EQ(trial->model().get_allUnits().size(), 1u);
    // Points left but no stock: nothing left to fight with.
    EXPECT_EQ(
        log, (std::vector<std::string>{"FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED|tutorialPlayer"}));
}
