/*
 * Builds units from single table rows and checks what the constructor makes of the cells: attack,
 * defence, ranges, abilities, movement kind and sounds. The rows come from generated CSV text
 * parsed by firstRow, and some tests then overwrite or erase cells in the resulting map before
 * building the unit. Bad cells are handled differently by column: an unknown role stops
 * construction, an unknown movement kind becomes TANK, and a number cell that does not start with
 * a number becomes 0.
 */
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/astar/AirMovementHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/NavalMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"
#include "currentGame/config/CellKinds.h"
#include "platform/Services.h"
#include "zentho/config/CSVConfig.h"

#include <set>
#include <typeinfo>

#include <gtest/gtest.h>

#include "../UnitTableFixture.h"

using currentGame::mapElements::units::Unit;
using currentGame::mapElements::units::combat::defense::DefenseHeuristic;
using currentGame::types::TargetType;
using zentho::config::RowMap;

namespace {
// Loads the text into a local table and returns its first entry by value, so the row outlives the
// table. The text must hold at least one data row, because begin() is dereferenced unchecked; the
// callers here pass exactly one unit.
RowMap firstRow(const std::string& text) {
    struct Table : zentho::config::CSVConfig {};
    Table t;
    t.loadData(text);
    return t.get_config().begin()->second;
}
} // namespace

TEST(Unit, BuiltFromItsRow) {
    RowMap row = firstRow(tarnovel_test::unitTable({{.id = "KNIGHT",
                                                     .soft = 6,
                                                     .hard = 4,
                                                     .magic = 1,
                                                     .armour = "HARD",
                                                     .defence = 5,
                                                     .critical = "0,15",
                                                     .abilities = "CaptureCity;PrepareToAttack"}}));
    row["MOV_TYPE"] = "foot"; // not a kind: moves as a tank
    const Unit u(row);
    EXPECT_EQ(u.id, "KNIGHT");
    EXPECT_EQ(u.get_health(), 10);
    EXPECT_FALSE(u.deployed);
    EXPECT_FALSE(u.canWithdraw);
    EXPECT_EQ(u.getAttackForArmorType(TargetType::MAGIC), 1);
    EXPECT_EQ(u.get_armorType(), TargetType::HARD);
    EXPECT_EQ(u.getDefenseAgainstUnitType(currentGame::types::UnitType::GROUND), 5);
    EXPECT_EQ(u.get_attack().criticalRatio, 0); // the battle unit reads only the digits before the comma
    EXPECT_EQ(u.get_movement().soundId, "SND_MOV_TANK");
    EXPECT_TRUE(u.canCaptureBuildings());
    EXPECT_EQ(u.get_abilities().get_abilities().size(), 2u);
    // Searching with rfind from position 0 can only match at the very beginning, so this is a
    // prefix test; what follows the dash is left open.
    EXPECT_EQ(u.objectiveName->rfind("KNIGHT-", 0), 0u);
}

// Unlike the movement kind, an unknown role has no fallback: the constructor throws and no unit
// comes into being.
TEST(Unit, BadEnumerationBuildsNoUnit) {
    RowMap row = firstRow(tarnovel_test::unitTable({{.id = "X", .role = "WIZARD"}}));
    EXPECT_THROW(Unit{row}, currentGame::config::CellError);
}

TEST(Unit, IdealAttack) {
    const Unit a(firstRow(tarnovel_test::unitTable({{.id = "A", .soft = 6, .hard = 1, .defence = 2}})));
    const Unit b(
        firstRow(tarnovel_test::unitTable({{.id = "B", .soft = 3, .armour = "HARD", .defence = 4}})));
    // Fresh units with both bonuses 1: max(0, 2 × attack − defence).
    EXPECT_DOUBLE_EQ(a.simulateIdealAttack(b, 1, 1), 0); // 2 × 1 − 4 < 0
    EXPECT_DOUBLE_EQ(b.simulateIdealAttack(a, 1, 1), 4); // 2 × 3 − 2
    // No bonus: 6 × 1 − 2 × 0.5 against its own kind.
    EXPECT_DOUBLE_EQ(a.simulateIdealAttack(a, 0, 0), 5);
    // The bonus is a fraction added to 1: 6 × (1 + 0.25) = 7.5.
    EXPECT_DOUBLE_EQ(a.get_attackHeuristic().getAttackPower(a, 0.25), 7.5);
    EXPECT_DOUBLE_EQ(a.get_attackHeuristic().getAttackPower(a, 0.25, true), 6); // a counter ignores the bonus
}

TEST(Unit, AttackSounds) {
    // The random source is shared through Services, so it is seeded here for repeatable draws and
    // reset at the end to keep it from reaching later tests. Sixty draws must bring up all three
    // sword sounds, while the cannon has just one.
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(7));
    RowMap sword = firstRow(tarnovel_test::unitTable({{.id = "A"}}));
    RowMap cannon = sword;
    cannon["ATK_TYPE"] = "CANNON";
    std::set<std::string> swordSounds;
    const Unit a(sword), c(cannon);
    for (int i = 0; i < 60; ++i) {
        swordSounds.insert(a.get_attack().nextSoundId());
        EXPECT_EQ(c.get_attack().nextSoundId(), "SND_ATK_CANNON1");
    }
    EXPECT_EQ(swordSounds, (std::set<std::string>{"SND_ATK_SWORD1", "SND_ATK_SWORD2", "SND_ATK_SWORD3"}));
    platform::Services::reset();
}

TEST(Unit, MovementKindsChooseCostsAndSound) {
    using namespace currentGame::astar;
    struct Case {
        std::optional<std::string> cell; // none: no such column
        // The kind the unit ends up with, which differs from the cell where the fallback applies:
        // HOVER, lower-case foot and a missing column all give TANK.
        const char* kind;
        // Held by reference, since std::type_info cannot be copied.
        const std::type_info& costs;
        const char* sound;
        bool loop;
    };
    const Case cases[] = {
        {"FOOT", "FOOT", typeid(FootMovementHeuristic), "SND_MOV_FOOT", true},
        {"JET", "JET", typeid(AirMovementHeuristic), "SND_MOV_JET", false},
        {"NAVAL", "NAVAL", typeid(NavalMovementHeuristic), "SND_MOV_SHIP", false},
        {"PROPELLER", "PROPELLER", typeid(AirMovementHeuristic), "SND_MOV_PROPELLER", true},
        {"SUB", "SUB", typeid(NavalMovementHeuristic), "SND_MOV_SUB", false},
        {"TANK", "TANK", typeid(TankMovementHeuristic), "SND_MOV_TANK", false},
        {"HOVER", "TANK", typeid(TankMovementHeuristic), "SND_MOV_TANK", false},
        {"foot", "TANK", typeid(TankMovementHeuristic), "SND_MOV_TANK", false},
        {std::nullopt, "TANK", typeid(TankMovementHeuristic), "SND_MOV_TANK", false},
    };
    for (const auto& c : cases) {
        RowMap row = firstRow(tarnovel_test::unitTable({{.id = "A"}}));
        if (c.cell)
            row["MOV_TYPE"] = *c.cell;
        else
            row.erase("MOV_TYPE");
        const Unit u(row);
        EXPECT_EQ(u.get_movement().movementType, c.kind) << c.cell.value_or("<none>");
        EXPECT_EQ(u.get_movement().soundId, c.sound) << c.cell.value_or("<none>");
        // For a polymorphic object, typeid on a reference names the object's own class rather than
        // the declared one, which is what tells the heuristics apart.
        const auto& heuristic = u.get_movementHeuristic();
        EXPECT_EQ(typeid(heuristic), c.costs) << c.cell.value_or("<none>");
        // Both heuristics must point back at this very unit, not at a copy.
        EXPECT_EQ(u.get_movementHeuristic().get_unit(), &u);
        EXPECT_EQ(u.get_attackRangeHeuristic().get_unit(), &u);
        EXPECT_EQ(u.get_movement().soundLoop, c.loop) << c.cell.value_or("<none>");
    }
}

// Reading skips leading blanks and stops at the first character that cannot continue a whole
// number: " 7x" gives 7 and "12.5" gives 12. With no number at the start, as in "x7" or an empty
// cell, the value is 0 and nothing is thrown.
TEST(Unit, IntegerCellsAreTheirLeadingWholeNumber) {
    for (auto [cell, value] : {std::pair{"12", 12}, std::pair{"12 ", 12}, std::pair{"12.5", 12},
                               std::pair{" 7x", 7}, std::pair{"x7", 0}, std::pair{"", 0}}) {
        RowMap row = firstRow(tarnovel_test::unitTable({{.id = "A"}}));
        // The same text goes into four columns, to show that ranges, attack and defence follow one
        // rule.
        for (const char* column : {"MOV_RNG", "MAX_ATK_RNG", "ATK_HARD", "DEF_GROUND"})
            row[column] = cell;
        const Unit u(row);
        EXPECT_EQ(u.get_movementRange(), value) << cell;
        EXPECT_EQ(u.get_attackMaxRange(), value) << cell;
        EXPECT_EQ(u.getAttackForArmorType(TargetType::HARD), value) << cell;
        EXPECT_EQ(u.getDefenseAgainstUnitType(currentGame::types::UnitType::GROUND), value) << cell;
    }
}
