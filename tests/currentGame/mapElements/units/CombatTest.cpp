// Attack and defence powers, damage on a cell, the numbers shown and the counterattack.

#include "../../support/BattleFixture.h"

#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

using namespace currentGame;
using mapElements::units::Unit;
using mapElements::units::events::UnitAttackEvent;
using Terrain = mapElements::terrains::TerrainType;
using Obstacle = mapElements::obstacles::ObstacleType;
using ui::events::SfxEvent;
using zentho::config::RowMap;

namespace {

// Numbers are stored as text, as in every cell of a row. The soft and hard attack values are
// chosen by the opponent's armour type. Tests that read no health panel pass an empty armature.
RowMap row(const std::string& id, int soft, int hard, const std::string& armour, int defence,
           const std::string& armature = "Units/Peasant") {
    RowMap r = testsupport::HexGrid::unitRow(id);
    r["ATK_SOFT"] = std::to_string(soft);
    r["ATK_HARD"] = std::to_string(hard);
    r["ARMOR_TYPE"] = armour;
    r["DEF_GROUND"] = std::to_string(defence);
    r["ARMATURE"] = armature;
    return r;
}

// Damage events arrive on the bus and are logged as the event's name, a bar, the cell and the
// shown amount, such as "UnitEvent::EVENT_DAMAGE_TAKEN|2,2 -3".
struct CombatTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        addMember("red1", "reds", "red");
        addMember("blue1", "blues", "blue");
        logBus(SfxEvent::EVENT_DAMAGE_TAKEN, [this](platform::Event& e) {
            auto& sfx = static_cast<SfxEvent&>(e);
            return cellName(sfx.targetNode) + " " + platform::formatNumber(sfx.amount);
        });
    }
    std::string cellName(const graph::Center* cell) {
        return cell ? std::to_string(cell->coordinate.column()) + "," + std::to_string(cell->coordinate.row())
                    : "-";
    }
    // Attack events are listened to on the unit itself, so this is called once for each unit of
    // interest. They share the log with the damage events, which lets a test check the order of
    // both.
    void logAttacks(Unit& unit) {
        subscriptions +=
            unit.addEventListener(UnitAttackEvent::EVENT_UNIT_ATTACK, [this](platform::Event& e) {
                auto& a = static_cast<UnitAttackEvent&>(e);
                log.push_back(std::string("attack ") + cellName(a.unit->get_positionNode()) + " -> " +
                              cellName(a.targetUnit->get_positionNode()));
            });
    }
    // The panel shows a number by playing the movement of that name, so the movement's name is the
    // displayed health.
    static std::string panelOf(Unit& u) { return movementOf(u.get_animation().get_healthPanel()); }
};

TEST_F(CombatTest, FlankedAttackOnAForestCityAndTheCounter) {
    grid.at(2, 2).terrainType = Terrain::FOREST;
    buildingOn(BuildingType::CITY, "blue1", grid.at(2, 2));
    // Attack value 6 against soft armour, 5 against hard; the target defends with 4, the attacker with 3.
    Unit& attacker = unitOn(row("A", 6, 0, "HARD", 3), "red1", grid.at(1, 2));
    Unit& target = unitOn(row("T", 0, 5, "SOFT", 4), "blue1", grid.at(2, 2));
    // The target needs the attacker's cell in its own attack range, otherwise it would not strike
    // back.
    target.startAttack({&grid.at(1, 2)});
    logAttacks(attacker);
    logAttacks(target);

    // Forest and city together give 0.5. On top of this, defence counts 0.05 for each health
    // point: 4 × (0.05 × 10 + 0.5) = 4, the defence power expected below.
    EXPECT_DOUBLE_EQ(target.cellDefenseFactor(), 0.5);
    // The flanking bonus is passed in here because it is not yet set on the unit. At full health
    // the value is 6 × 1.25 = 7.5.
    EXPECT_DOUBLE_EQ(attacker.get_attackHeuristic().getAttackPower(target, 0.25), 7.5);
    EXPECT_DOUBLE_EQ(target.get_defenseHeuristic().getDefensePower(attacker), 4);

    attacker.set_closeAttackBonus(0.25);
    // This only picks the target; the strike and its counter follow in attackCurrentTarget, so the
    // bonus has to be set before that.
    attacker.endAttack(&target);
    attacker.attackCurrentTarget();

    // The damage is 7.5 - 4 = 3.5. The panel rounds health up, so 6.5 reads "7", and the
    // attacker's 7.025 reads "8".
    EXPECT_DOUBLE_EQ(target.get_health(), 6.5);
    EXPECT_EQ(panelOf(target), "7");
    // The counter: 5 × (0.3 × 0.65 + 0.7) = 4.475 against 3 × 0.5.
    EXPECT_DOUBLE_EQ(attacker.get_health(), 10 - 2.975);
    EXPECT_EQ(panelOf(attacker), "8");
    // The amounts are drops of the rounded-up health, not the damage itself: 10 to 7 shows -3 for
    // 3.5 points, and 10 to 8 shows -2 for 2.975.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "UnitEvent::EVENT_DAMAGE_TAKEN|2,2 -3",
                       "UnitEvent::EVENT_DAMAGE_TAKEN|1,2 -2",
                       "attack 2,2 -> 1,2", // the counter's event comes first
                       "attack 1,2 -> 2,2",
                   }));
    // Each strike sounds its weapon, the attack's first.
    const auto sounds = soundsPlayed();
    ASSERT_EQ(sounds.size(), 2u);
    // Searching from position 0 only makes this a prefix test, so the number at the end of the
    // sound's name may vary.
    for (const auto& id : sounds)
        EXPECT_EQ(id.rfind("SND_ATK_SWORD", 0), 0u) << id;
}

TEST_F(CombatTest, DefenceFactorsOfCells) {
    struct Case {
        std::optional<Terrain> terrain;
        std::optional<Obstacle> obstacle;
        std::optional<BuildingType> building;
        double factor;
    };
    // Factors may be negative, as on the river, and a part left empty adds nothing.
    const Case cases[] = {
        {Terrain::BEACH, Obstacle::ROAD, std::nullopt, 0},
        {Terrain::HILL, Obstacle::BRIDGE, BuildingType::FACTORY, 0.25},
        {Terrain::MOUNTAIN, std::nullopt, BuildingType::CITY, 0.75},
        {Terrain::GRASSLAND, Obstacle::RIVER, std::nullopt, -0.25},
        {Terrain::SEA, std::nullopt, BuildingType::NAVALBASE, 0},
        {std::nullopt, std::nullopt, BuildingType::AIRPORT, 0},
    };
    // The probe stays on 0,0 while the factor of 4,4 is asked for: the result belongs to the cell
    // passed in, not to where the unit stands.
    Unit& probe = unitOn(row("P", 1, 1, "SOFT", 1, ""), "red1", grid.at(0, 0));
    for (const auto& c : cases) {
        graph::Center& cell = grid.at(4, 4);
        cell.terrainType = c.terrain;
        cell.obstacleType = c.obstacle;
        // One cell serves all cases, so the building of the previous case must be cleared before
        // the next is placed.
        cell.building = nullptr;
        if (c.building) buildingOn(*c.building, std::nullopt, cell);
        EXPECT_DOUBLE_EQ(probe.get_defenseHeuristic().getDefenseFactor(&cell), c.factor);
    }
    EXPECT_DOUBLE_EQ(probe.get_defenseHeuristic().getDefenseFactor(nullptr), 0);
}

// The shown number is the drop of the whole points, counted before health is raised back to 0.
TEST_F(CombatTest, DamageShowsTheDropOfWholePoints) {
    struct Case {
        double startHealth, amount;
        double health;
        const char* shown; // "" when nothing happens
        const char* panel;
    };
    // The drop is counted on health rounded up. From 9.2 to 8.8 it goes from 10 to 9, hence "-1",
    // while 10 to 9.6 stays at 10 and still reports "0". For 0.3 less 2, health is -1.7 before it
    // is raised, so 1 to -1 shows "-2". An amount of 0 sends no event.
    const Case cases[] = {
        {10, 0.4, 9.6, "0", "10"}, {9.2, 0.4, 8.8, "-1", "9"}, {10, 9.7, 0.3, "-9", "1"},
        {0.3, 2, 0, "-2", "0"},    {10, 10, 0, "-10", "0"},    {10, 0, 10, "", "10"},
    };
    Unit& hitter = unitOn(row("H", 0, 0, "SOFT", 0, ""), "red1", grid.at(0, 0));
    for (const auto& c : cases) {
        Unit& victim = unitOn(row("V", 0, 0, "SOFT", 0), "blue1", grid.at(3, 3));
        // With a defence of 0 the whole amount goes through, so this brings the victim to its
        // starting health. The log is cleared afterwards to drop the event it causes.
        if (c.startHealth < 10) victim.damage(hitter, 10 - c.startHealth);
        log.clear();
        victim.damage(hitter, c.amount);
        EXPECT_NEAR(victim.get_health(), c.health, 1e-12) << c.startHealth << " " << c.amount;
        // An empty expected text stands for no log entry at all, which differs from an entry
        // showing "0".
        EXPECT_EQ(log, *c.shown ? std::vector<std::string>{std::string("UnitEvent::EVENT_DAMAGE_TAKEN|3,3 ") +
                                                           c.shown}
                                : std::vector<std::string>{})
            << c.startHealth << " " << c.amount;
        EXPECT_EQ(panelOf(victim), c.panel) << c.startHealth << " " << c.amount;
        EXPECT_EQ(victim.isDead(), c.health == 0);
        victim.destroy();
    }
}

// Below 5 points on a river the defence is negative: even an attack value of 0 then wounds.
TEST_F(CombatTest, NegativeDefenceAddsToTheDamage) {
    grid.at(3, 3).obstacleType = Obstacle::RIVER;
    Unit& harmless = unitOn(row("Z", 0, 0, "SOFT", 0, ""), "red1", grid.at(2, 3));
    struct Case {
        double health, after;
    };
    // Defence here is 2 × (0.05 × health - 0.25). At 10 points it is 0.5 and at 5 it is 0, so
    // nothing happens. At 4 it is -0.1, leaving 3.9, and at 1 it is -0.4, leaving 0.6.
    for (const Case c : {Case{10, 10}, Case{5, 5}, Case{4, 3.9}, Case{1, 0.6}}) {
        Unit& defender = unitOn(row("D", 0, 0, "SOFT", 2, ""), "blue1", grid.at(3, 3));
        // damage() subtracts the defence from the amount, so the defence at full health, 2 × 0.25
        // = 0.5, is added beforehand. For a health of 4 that is 6.5 - 0.5 = 6 points lost.
        if (c.health < 10) defender.damage(harmless, 10 - c.health + 2 * (0.05 * 10 - 0.25));
        ASSERT_DOUBLE_EQ(defender.get_health(), c.health);
        harmless.attack(defender);
        EXPECT_NEAR(defender.get_health(), c.after, 1e-12) << c.health;
        defender.destroy();
    }
}

TEST_F(CombatTest, WhoCounters) {
    Unit& attacker = unitOn(row("A", 3, 3, "SOFT", 2, ""), "red1", grid.at(1, 1));
    // A defence of 30 counts as 30 × 0.5 = 15 at full health, far above the attack value of 3.
    Unit& fortress = unitOn(row("F", 3, 3, "SOFT", 30, ""), "blue1", grid.at(2, 1));
    logAttacks(attacker);
    logAttacks(fortress);

    // Never given a range: no counter.
    attacker.attack(fortress);
    // The attack event is sent even when the strike does no harm; only the damage event is left
    // out.
    EXPECT_EQ(log, (std::vector<std::string>{"attack 1,1 -> 2,1"}));

    // Unharmed (the attack does not exceed its defence), it still counters an attacker in its range.
    fortress.startAttack({&grid.at(1, 1)});
    log.clear();
    attacker.attack(fortress);
    EXPECT_DOUBLE_EQ(fortress.get_health(), 10);
    // The counter does 3 - 2 × 0.5 = 2 points.
    EXPECT_EQ(log, (std::vector<std::string>{"UnitEvent::EVENT_DAMAGE_TAKEN|1,1 -2", "attack 2,1 -> 1,1",
                                             "attack 1,1 -> 2,1"}));

    // A counter is never countered, and an ally is no target.
    attacker.startAttack({&grid.at(2, 1)});
    log.clear();
    // The flag marks this strike as a counter. The attacker now has the fortress in its range, so
    // without the flag its answer would add a third entry.
    fortress.attack(attacker, true);
    EXPECT_EQ(log.size(), 2u);
    unitOn(row("B", 3, 3, "SOFT", 2, ""), "blue1", grid.at(3, 1));
    // Both cells hold units, but only the one of the other side may be returned.
    fortress.startAttack({&grid.at(3, 1), &grid.at(1, 1)});
    EXPECT_EQ(fortress.getPossibleTargets(), std::vector<Unit*>{&attacker});
}

TEST_F(CombatTest, ADefenderBroughtToZeroDoesNotCounterOneLeftWithLittleDoes) {
    Unit& attacker = unitOn(row("A", 9, 9, "SOFT", 0, ""), "red1", grid.at(1, 1));
    Unit& weak = unitOn(row("W", 4, 4, "SOFT", 0, ""), "blue1", grid.at(2, 1));
    weak.startAttack({&grid.at(1, 1)});
    // 9 × 1 leaves 1 point: it counters with 4 × (0.3 × 0.1 + 0.7).
    attacker.attack(weak);
    EXPECT_DOUBLE_EQ(weak.get_health(), 1);
    EXPECT_DOUBLE_EQ(attacker.get_health(), 10 - 4 * 0.73);
    const double afterFirst = attacker.get_health();
    // The attacker is down to 7.08, yet 9 × (0.3 × 0.708 + 0.7) is about 8.2, more than the single
    // point left. Its unchanged health proves that no counter came.
    attacker.attack(weak);
    EXPECT_TRUE(weak.isDead());
    EXPECT_DOUBLE_EQ(attacker.get_health(), afterFirst);
}

} // namespace
