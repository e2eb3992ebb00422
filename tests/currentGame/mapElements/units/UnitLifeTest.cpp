// Every kind of the shipped unit table lives a whole battle life on a small grid: placed, moved
// along a found path, capturing, attacking, counterattacked, healed, and killed.

#include "../../support/BattleFixture.h"

#include "currentGame/astar/AStar.h"
#include "currentGame/config/CellKinds.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace currentGame;
using mapElements::units::Unit;
using mapElements::units::events::UnitAttackEvent;
using mapElements::units::events::UnitEvent;
using ui::events::SfxEvent;

namespace {

struct UnitLifeTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        loadShippedUnits();
        // A guard that no shipped unit can hurt and whose counter wounds any of them.
        zentho::config::RowMap guard = testsupport::HexGrid::unitRow("GUARD");
        for (const char* column : {"ATK_SOFT", "ATK_HARD", "ATK_MAGIC"})
            guard[column] = "8";
        guard["ATK_TYPE"] = "OGRE";
        guard["DEF_GROUND"] = "21";
        guard["ARMATURE"] = "Units/Soldier";
        guardRow = guard;
        red = &addMember("red1", "reds", "red");
        addMember("blue1", "blues", "blue");
        logBus(SfxEvent::EVENT_DAMAGE_TAKEN,
               [](platform::Event& e) { return platform::formatNumber(static_cast<SfxEvent&>(e).amount); });
        logBus(ui::events::GameUIMessageEvent::SHOW_MESSAGE,
               [](platform::Event& e) { return static_cast<ui::events::GameUIMessageEvent&>(e).message; });
        subscriptions += events::MainEventDispatcher::get_instance().addEventListener(
            UnitEvent::EVENT_UNIT_DEAD, [this](platform::Event& e) {
                Unit* dead = static_cast<UnitEvent&>(e).unit;
                log.push_back(std::string(UnitEvent::EVENT_UNIT_DEAD) + "|" + dead->id);
                // As the registry does: the member counts it lost and the unit is destroyed and let go.
                red->tacticalInfo->destroyUnit(dead);
                std::erase_if(units, [dead](const auto& u) { return u.get() == dead; });
            });
    }
    void logAttacks(Unit& unit) {
        subscriptions +=
            unit.addEventListener(UnitAttackEvent::EVENT_UNIT_ATTACK, [this](platform::Event& e) {
                auto& a = static_cast<UnitAttackEvent&>(e);
                log.push_back(std::string("EVENT_UNIT_ATTACK|") + a.unit->id + "->" + a.targetUnit->id);
            });
    }
    // As the move sub-state does: the cells the unit's allowance reaches, a path to one of them, and
    // the walk along it.
    void moveTo(Unit& u, graph::Center& goal) {
        astar::AStar rangeSearch;
        std::vector<graph::Center*> reachable;
        for (auto* cell :
             rangeSearch.findRange(u.get_positionNode(), u.get_movementRange(), u.get_movementHeuristic()))
            if (!cell->content) reachable.push_back(cell);
        u.startMovement(reachable);
        ASSERT_TRUE(u.canMoveTo(&goal)) << u.id;
        astar::AStar pathSearch;
        const auto path = pathSearch.findPath(u.get_positionNode(), &goal, u.get_movementHeuristic());
        ASSERT_TRUE(path) << u.id;
        EXPECT_EQ(path->front(), u.get_positionNode());
        EXPECT_EQ(path->back(), &goal);
        u.get_positionNode()->content = nullptr;
        u.proceedMovement();
        advance(0.3 * static_cast<double>(path->size()));
        u.endMovement(&goal);
    }

    zentho::config::RowMap guardRow;
    factions::FactionMember* red = nullptr;
};

TEST_F(UnitLifeTest, EveryShippedKindLivesAWholeBattle) {
    const auto& rows = config::UnitsConfig::get_instance().get_config();
    ASSERT_EQ(rows.size(), 31u); // every row of the file builds
    std::size_t lost = 0;
    for (const auto& [kind, row] : rows) {
        SCOPED_TRACE(kind);
        log.clear();
        mixer->order.clear();
        for (auto& c : grid.cells()) {
            c.content = nullptr;
            c.building = nullptr;
        }
        Building& neutralCity = buildingOn(BuildingType::CITY, "objective", grid.at(2, 2));
        Building& ownFactory = buildingOn(BuildingType::FACTORY, "red1", grid.at(4, 2));
        red->tacticalInfo->deployPoints = 0;

        Unit& u = unitOn(kind, "red1", grid.at(0, 2));
        ASSERT_TRUE(u.get_armature());
        ASSERT_TRUE(u.get_animation().get_healthPanel());
        Unit& guard = unitOn(guardRow, "blue1", grid.at(5, 2));
        logAttacks(u);
        logAttacks(guard);
        guard.startAttack({&grid.at(4, 2)});

        // Turn 1: onto the neutral city. Turn 2: it is taken by those who capture; on to the factory.
        u.executeSpecialAbilities();
        u.startTurn();
        moveTo(u, grid.at(2, 2));
        u.endTurn();
        u.executeSpecialAbilities();
        u.startTurn();
        EXPECT_EQ(neutralCity.get_owner(), u.canCaptureBuildings() ? "red1" : "objective");
        EXPECT_EQ(red->tacticalInfo->deployPoints, u.canCaptureBuildings() ? 2 : 0);
        moveTo(u, grid.at(4, 2));
        u.endTurn();

        // Turn 3: it strikes the guard without moving and takes the counter.
        u.executeSpecialAbilities();
        u.startTurn();
        u.startAttack({&grid.at(5, 2)});
        ASSERT_TRUE(u.canAttackCenter(&grid.at(5, 2)));
        u.endAttack(&guard);
        u.attackCurrentTarget();
        EXPECT_EQ(guard.get_health(), 10);
        const double wounded = u.get_health();
        EXPECT_LT(wounded, 10);
        EXPECT_GT(wounded, 0);
        u.endTurn();
        advance(1);

        // Turn 4: the factory heals it; then the guard finishes it.
        ASSERT_TRUE(ownFactory.canHeal());
        ownFactory.healCurrentUnit();
        EXPECT_DOUBLE_EQ(u.get_health(), std::min(10.0, wounded + 2));
        u.executeSpecialAbilities();
        u.startTurn();
        const bool captures = u.canCaptureBuildings();
        while (!u.isDead())
            guard.attack(u);
        advance(3); // the unit is freed when its death ends
        EXPECT_EQ(grid.at(4, 2).content, nullptr);
        EXPECT_EQ(red->tacticalInfo->get_lostUnits().size(), ++lost);

        // Events in order, and the sounds of the kind.
        std::vector<std::string> expected;
        if (captures)
            expected.push_back(
                "GameUIMessageEvent::SHOW_MESSAGE|Building captured, Deploy Points available!");
        const std::string firstHit = log[expected.size()];
        EXPECT_EQ(firstHit.rfind("UnitEvent::EVENT_DAMAGE_TAKEN|-", 0), 0u) << firstHit;
        expected.push_back(firstHit);
        expected.push_back("EVENT_UNIT_ATTACK|GUARD->" + kind);
        expected.push_back("EVENT_UNIT_ATTACK|" + kind + "->GUARD");
        ASSERT_GE(log.size(), expected.size() + 3);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), log.begin()));
        EXPECT_EQ(log.back(), "UnitEvent::EVENT_UNIT_DEAD|" + kind);
        EXPECT_EQ(std::count(log.begin(), log.end(), "UnitEvent::EVENT_UNIT_DEAD|" + kind), 1);

        const auto sounds = soundsPlayed();
        const std::string movementSound = config::cells::text(row, "MOV_TYPE") == "FOOT"   ? "SND_MOV_FOOT"
                                          : config::cells::text(row, "MOV_TYPE") == "TANK" ? "SND_MOV_TANK"
                                                                                           : "";
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), movementSound), movementSound.empty() ? 0 : 2);
        // Its own strike sounds first, then the guard's counter.
        std::vector<std::string> strikes;
        std::copy_if(sounds.begin(), sounds.end(), std::back_inserter(strikes),
                     [](const auto& s) { return s.rfind("SND_ATK_", 0) == 0; });
        ASSERT_GE(strikes.size(), 2u);
        const std::string weapon = config::cells::text(row, "ATK_TYPE");
        if (weapon == "SWORD")
            EXPECT_TRUE(strikes[0] == "SND_ATK_SWORD1" || strikes[0] == "SND_ATK_SWORD2" ||
                        strikes[0] == "SND_ATK_SWORD3")
                << strikes[0];
        else
            EXPECT_EQ(strikes[0], "SND_ATK_" + weapon + "1");
        EXPECT_EQ(strikes[1], "SND_ATK_OGRE1");
        EXPECT_EQ(sounds.back(), "SND_EXPLOSION_LIGHT");
        guard.destroy();
        neutralCity.set_positionNode(nullptr);
        ownFactory.set_positionNode(nullptr);
    }
}

} // namespace
