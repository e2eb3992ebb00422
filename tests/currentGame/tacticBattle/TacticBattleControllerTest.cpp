// The battle registry keeps the roster and the members' battle states in step with the bus.

#include "currentGame/tacticBattle/TacticBattleController.h"

#include "../support/BattleFixture.h"
#include "currentGame/factions/events/FactionEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/mapElements/buildings/events/BuildingEvent.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"

#include <gtest/gtest.h>

using namespace currentGame;
using factions::events::FactionEvent;
using factions::events::FactionMemberEvent;
using mapElements::buildings::events::BuildingEvent;
using mapElements::units::events::UnitEvent;

namespace {

// Two allies ("north1", "north2") against "south1", the registry listening, every registry event logged.
class Registry : public testsupport::BattleFixture {
protected:
    // The base fixture is set up first, and the model is built before the controller that works on
    // it. The log is attached last, so a test's log begins with what the test itself sends.
    void SetUp() override {
        BattleFixture::SetUp();
        loadShippedUnits();
        addMember("north1", "North", "blue");
        addMember("north2", "North", "green");
        addMember("south1", "South", "red");
        model = std::make_unique<tacticBattle::TacticBattleModel>();
        // The controller gets a bare pointer and does not own the model, so the model must exist
        // first and outlive it.
        controller = std::make_unique<tacticBattle::TacticBattleController>(model.get());
        // A log entry is the event type, then a bar and the detail when a reader is passed. A
        // deployed soldier gives "UnitEvent::EVENT_UNIT_ADDED|SOLDIER", a building just
        // "BuildingEvent::EVENT_BUILDING_ADDED".
        logBus(UnitEvent::EVENT_UNIT_ADDED, [](platform::Event& e) { return unitOf(e); });
        logBus(BuildingEvent::EVENT_BUILDING_ADDED);
        logBus(FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED,
               [](platform::Event& e) { return static_cast<FactionMemberEvent&>(e).member->id; });
        logBus(FactionEvent::EVENT_FACTION_DESTROYED,
               [](platform::Event& e) { return static_cast<FactionEvent&>(e).faction->name; });
    }
    void TearDown() override {
        // Released in the reverse order of creation, because the controller was given a pointer to
        // the model.
        controller.reset();
        model.reset();
        BattleFixture::TearDown();
    }

    // The cast is unchecked, so this reader may be registered for unit events only. It yields the
    // kind, not the objective name: the soldier called "Vanguard" is logged as SOLDIER.
    static std::string unitOf(platform::Event& e) { return static_cast<UnitEvent&>(e).unit->id; }
    // The member must be one that SetUp added. The result is a reference to live state, so a test
    // can both prepare it and read it back.
    factions::TacticalInfo& info(const std::string& member) {
        return *factions::FactionsManager::get_instance().getMemberByName(member)->tacticalInfo;
    }
    // A new unit of the kind and owner on the cell, held here as a map or a deploy dialog would.
    Unit& fresh(const std::string& kind, const std::string& owner, int column) {
        auto unit = mapElements::units::UnitFactory::get_instance().createUnitById(kind);
        unit->set_owner(owner);
        // The row is fixed at 2, so units that stand on the grid together need different columns.
        unit->set_positionNode(&grid.at(column, 2));
        // This shared pointer keeps the unit alive after the roster drops it. The tests go on
        // reading a withdrawn or dead unit through the returned reference.
        units.push_back(unit);
        return *unit;
    }
    // The event lives on the stack during the dispatch. The checks that follow a send count on the
    // handlers having run by then.
    void send(const char* type, Unit& unit) {
        UnitEvent event(type, &unit);
        events::MainEventDispatcher::get_instance().dispatchEvent(event);
    }

    // Declared before the controller, so default destruction would also take the controller first.
    std::unique_ptr<tacticBattle::TacticBattleModel> model;
    std::unique_ptr<tacticBattle::TacticBattleController> controller;
};

} // namespace

// Deploy points go 3, 2, 3 and the SOLDIER stock goes 1, no entry, 1, while the PEASANT stock
// stays at 2 throughout.
TEST_F(Registry, DeployingTakesAPointAndAUnitOfTheKindAndWithdrawingGivesBothBack) {
    auto& north = info("north1");
    north.deployPoints = 3;
    north.deployableUnits = {{"SOLDIER", 1}, {"PEASANT", 2}};
    Unit& soldier = fresh("SOLDIER", "north1", 1);
    soldier.objectiveName = "Vanguard";
    send(UnitEvent::EVENT_DEPLOY_UNIT, soldier);
    EXPECT_EQ(log, (std::vector<std::string>{"UnitEvent::EVENT_UNIT_ADDED|SOLDIER"}));
    EXPECT_EQ(model->get_allUnits().size(), 1u);
    EXPECT_EQ(north.get_units(), (std::vector<Unit*>{&soldier}));
    EXPECT_EQ(north.get_deployedUnits(), (std::vector<Unit*>{&soldier}));
    EXPECT_EQ(north.deployPoints, 2);
    // A stock that runs out loses its map entry instead of staying at 0, so contains() tells
    // whether the kind is still available.
    EXPECT_FALSE(north.deployableUnits.contains("SOLDIER")); // its last one
    EXPECT_TRUE(soldier.deployed && soldier.canWithdraw);
    EXPECT_TRUE(soldier.get_armature()); // skinned in the member's colours
    EXPECT_EQ(tacticBattle::TacticBattleHelper::get_instance().getUnitByName("Vanguard").get(), &soldier);

    log.clear();
    send(UnitEvent::EVENT_WITHDRAW_UNIT, soldier);
    // Withdrawing is silent for the logged types. In particular, taking back the member's last
    // unit does not report the member as destroyed.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(model->get_allUnits().empty());
    EXPECT_TRUE(north.get_units().empty());
    EXPECT_TRUE(north.get_deployedUnits().empty());
    EXPECT_EQ(north.deployPoints, 3);
    // The deploy erased this entry, so the withdrawal has to create it again; at() would throw if
    // it were missing.
    EXPECT_EQ(north.deployableUnits.at("SOLDIER"), 1);
    EXPECT_EQ(north.deployableUnits.at("PEASANT"), 2);
    EXPECT_FALSE(soldier.get_armature()); // destroyed
    EXPECT_EQ(soldier.get_positionNode(), nullptr);
    EXPECT_EQ(tacticBattle::TacticBattleHelper::get_instance().getUnitByName("Vanguard"), nullptr);

    // A unit from the map joins without taking a point or stock.
    Unit& guard = fresh("PEASANT", "north1", 2);
    send(UnitEvent::EVENT_ADD_UNIT, guard);
    EXPECT_EQ(north.deployPoints, 3);
    EXPECT_EQ(north.deployableUnits.at("PEASANT"), 2);
    EXPECT_FALSE(guard.deployed);
    EXPECT_EQ(log, (std::vector<std::string>{"UnitEvent::EVENT_UNIT_ADDED|PEASANT"}));
}

// A member without units survives only with both deploy points and stock. Its faction falls with
// it unless an ally still fights: north2 has no units in the first three cases, so it does not
// save North there.
TEST_F(Registry, TheLastDeathReportsTheMemberAndItsFactionOnlyWhenNothingIsLeft) {
    const struct {
        const char* name;
        int deployPoints;
        bool stock;
        bool allyFights;
        std::vector<std::string> events;
    } cases[] = {
        {"points and stock left", 2, true, false, {}},
        {"no deploy points",
         0,
         true,
         false,
         {"FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED|north1",
          "FactionEvent::EVENT_FACTION_DESTROYED|North"}},
        {"no stock",
         3,
         false,
         false,
         {"FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED|north1",
          "FactionEvent::EVENT_FACTION_DESTROYED|North"}},
        {"an ally fights on", 0, false, true, {"FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED|north1"}},
    };
    for (const auto& c : cases) {
        // Model and controller serve all four cases, so the members' battle states are reset
        // before the next one. The state is fetched after the reset, not before it.
        factions::FactionsManager::get_instance().resetTacticalInfo();
        auto& north = info("north1");
        north.deployPoints = c.deployPoints;
        if (c.stock) north.deployableUnits = {{"PEASANT", 1}};
        Unit& last = fresh("SOLDIER", "north1", 1);
        send(UnitEvent::EVENT_ADD_UNIT, last);
        if (c.allyFights) send(UnitEvent::EVENT_ADD_UNIT, fresh("ARCHER", "north2", 3));
        // Drops the entries for the added units, so the comparison sees just what the death
        // causes.
        log.clear();
        send(UnitEvent::EVENT_UNIT_DEAD, last);
        // The order counts as well: the member is reported before its faction.
        EXPECT_EQ(log, c.events) << c.name;
        EXPECT_EQ(north.get_lostUnits(), (std::vector<Unit*>{&last})) << c.name;
        // Looks for this unit instead of checking for an empty roster, because in the last case
        // the ally's ARCHER is still there.
        EXPECT_EQ(std::count_if(model->get_allUnits().begin(), model->get_allUnits().end(),
                                [&](const auto& u) { return u.get() == &last; }),
                  0)
            << c.name;
        // A second report changes no list but reports again.
        log.clear();
        send(UnitEvent::EVENT_UNIT_DEAD, last);
        EXPECT_EQ(log, c.events) << c.name;
        EXPECT_EQ(north.get_lostUnits().size(), 1u) << c.name;
    }
}

TEST_F(Registry, BuildingsOfTheProvinceGoToItsHolderWithTheirPoints) {
    // The owner word decides: "objective" marks a building that passes to the holder, while
    // "neutral" stays as it is.
    Building& objective = buildingOn(BuildingType::FACTORY, "objective", grid.at(1, 1));
    Building& neutral = buildingOn(BuildingType::CITY, "neutral", grid.at(3, 1));
    // Starting at 1 shows that the building's points are added to the member's own and do not
    // replace them.
    info("south1").deployPoints = 1;
    for (Building* b : {&objective, &neutral}) {
        BuildingEvent event(BuildingEvent::EVENT_ADD_BUILDING, b, "south1");
        events::MainEventDispatcher::get_instance().dispatchEvent(event);
    }
    EXPECT_EQ(objective.get_owner(), "south1");
    // The building is recoloured for its new owner; SetUp gave south1 the colour red.
    EXPECT_EQ(movementOf(objective.get_armature()), "red");
    // The 4 comes from the FACTORY; the CITY stays neutral and brings south1 nothing.
    EXPECT_EQ(info("south1").deployPoints, 1 + 4);
    EXPECT_EQ(info("south1").get_buildings(), (std::vector<Building*>{&objective}));
    EXPECT_EQ(neutral.get_owner(), "neutral");
    // Both buildings are registered, whether or not their owner changed.
    EXPECT_EQ(model->get_allBuildings().size(), 2u);
    EXPECT_EQ(tacticBattle::TacticBattleHelper::get_instance().getBuildingsCount(), 2);
    EXPECT_EQ(log, (std::vector<std::string>(2, "BuildingEvent::EVENT_BUILDING_ADDED")));
    EXPECT_EQ(model->getAllMapElements().size(), 2u);
}
