// A unit's turn: selection, the stored movement and attack ranges, placement and deployment.

#include "../../support/BattleFixture.h"

#include "currentGame/tacticBattle/objectives/Objective.h"

#include <gtest/gtest.h>

using namespace currentGame;
using mapElements::units::Unit;
using Terrain = mapElements::terrains::TerrainType;

namespace {

// The base fixture gets two players on opposing sides. In the tests below a unit of the same owner
// counts as an ally and is no target, while one of the other owner can be attacked.
struct UnitTurnTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        addMember("red1", "reds", "red");
        addMember("blue1", "blues", "blue");
    }
    // Every soldier is built from the same row, so two of them differ only in owner and cell.
    Unit& soldier(const std::string& owner, int column, int row) {
        return unitOn(testsupport::HexGrid::unitRow("S"), owner, grid.at(column, row));
    }
};

TEST_F(UnitTurnTest, ANewUnitMayDoNothingYet) {
    Unit& u = soldier("red1", 1, 1);
    // With an enemy on the cell asked about below, the refusals come from the turn and ranges not
    // having been started, not from an empty cell.
    soldier("blue1", 2, 1);
    EXPECT_EQ(u.get_health(), 10);
    EXPECT_FALSE(u.canBeSelected());
    EXPECT_FALSE(u.canMoveTo(&grid.at(0, 1)));
    EXPECT_FALSE(u.canAttack());
    EXPECT_FALSE(u.centerIsOnAttackRange(&grid.at(2, 1)));
    EXPECT_TRUE(u.getPossibleTargets().empty());
}

TEST_F(UnitTurnTest, MovingWithinTheGivenRange) {
    Unit& u = soldier("red1", 1, 1);
    soldier("red1", 2, 1);
    u.startTurn();
    EXPECT_TRUE(u.canBeSelected());
    // The range is handed in by the caller and checked again cell by cell. It includes the
    // occupied (2, 1), so the refusal there comes from the occupant, while (3, 3) is refused for
    // lying outside the range.
    u.startMovement({&grid.at(0, 1), &grid.at(2, 1)});
    EXPECT_TRUE(u.canMoveTo(&grid.at(0, 1)));
    EXPECT_FALSE(u.canMoveTo(&grid.at(2, 1))); // a unit stands there
    EXPECT_FALSE(u.canMoveTo(&grid.at(3, 3))); // not in the range

    grid.at(1, 1).content = nullptr; // the move clears the old cell before it starts
    // Ending the move sets the unit's node, the cell's content and the coordinates together. It
    // also spends the move and drops the stored range.
    u.endMovement(&grid.at(0, 1));
    EXPECT_EQ(u.get_positionNode(), &grid.at(0, 1));
    EXPECT_EQ(grid.at(0, 1).content, &u);
    EXPECT_EQ(std::pair(u.x(), u.y()), std::pair(grid.at(0, 1).point.x, grid.at(0, 1).point.y));
    EXPECT_TRUE(u.get_turnInfo().hasMoved);
    EXPECT_FALSE(u.get_turnInfo().movementRange);
    EXPECT_FALSE(u.canBeMoved());

    u.endTurn();
    EXPECT_FALSE(u.canBeSelected());
    u.startTurn();
    EXPECT_TRUE(u.canBeMoved());
    EXPECT_FALSE(u.canMoveTo(&grid.at(1, 1))); // no range until the next move starts
}

TEST_F(UnitTurnTest, TheStoredAttackRangeOutlivesTheTurn) {
    Unit& u = soldier("red1", 1, 1);
    Unit& enemy = soldier("blue1", 2, 1);
    soldier("red1", 0, 1);
    u.startTurn();
    u.startAttack({&grid.at(0, 1), &grid.at(2, 1)});
    // The range holds an ally at (0, 1) and an enemy at (2, 1); only the enemy comes out as a
    // target.
    EXPECT_EQ(u.getPossibleTargets(), std::vector<Unit*>{&enemy});
    EXPECT_TRUE(u.canAttack());
    EXPECT_TRUE(u.canAttackCenter(&grid.at(2, 1)));
    EXPECT_FALSE(u.canAttackCenter(&grid.at(0, 1))); // an ally
    EXPECT_FALSE(u.canAttackCenter(&grid.at(1, 2))); // outside the range

    u.endAttack(&enemy);
    EXPECT_EQ(u.get_currentTarget(), &enemy);
    EXPECT_FALSE(u.canAttack());
    EXPECT_FALSE(u.canBeMoved());    // an attack ends the moves
    // This range leaves out (2, 1), so the next check would fail if the call replaced the stored
    // one.
    u.startAttack({&grid.at(1, 2)}); // ignored once attacked
    EXPECT_TRUE(u.centerIsOnAttackRange(&grid.at(2, 1)));
    u.endTurn();

    // Next turn the old range still decides counterattacks, until a new one is stored.
    EXPECT_TRUE(u.centerIsOnAttackRange(&grid.at(2, 1)));
    u.startTurn();
    // The new turn has made the attack available again, so this call does replace the range. Its
    // one cell is empty, which leaves no targets.
    u.startAttack({&grid.at(1, 2)});
    EXPECT_FALSE(u.centerIsOnAttackRange(&grid.at(2, 1)));
    EXPECT_FALSE(u.hasPossibleTargets());
}

TEST_F(UnitTurnTest, DeadUnitsStartAndEndNoTurnAndAreNoTargets) {
    Unit& u = soldier("red1", 1, 1);
    Unit& enemy = soldier("blue1", 2, 1);
    u.startTurn();
    u.startAttack({&grid.at(2, 1)});
    // The enemy's turn starts while it is alive, so the later endTurn has a state it could change.
    // Still being selectable afterwards shows that the call did nothing.
    enemy.startTurn();
    enemy.damage(u, 50);
    EXPECT_TRUE(enemy.isDead());
    EXPECT_TRUE(u.getPossibleTargets().empty());
    enemy.endTurn();
    EXPECT_TRUE(enemy.canBeSelected()); // untouched

    // A turn that begins while its death still plays leaves it as it was: it never acts again.
    Unit& other = soldier("blue1", 2, 2);
    other.startTurn();
    other.startAttack({&grid.at(1, 1)});
    // The attack has to be finished before the death: hasAttacked is then true, and a startTurn
    // that took effect on the dead unit would show by clearing it.
    other.endAttack(&u);
    other.damage(u, 50);
    ASSERT_TRUE(other.isDead());
    other.startTurn();
    EXPECT_FALSE(other.canBeMoved());
    EXPECT_TRUE(other.get_turnInfo().hasAttacked);
}

TEST_F(UnitTurnTest, PlacementHealingAndDeployment) {
    Unit loose(testsupport::HexGrid::unitRow("L"));
    loose.setPosition(3, 4);
    loose.set_positionNode(nullptr); // on no cell: nothing at all
    EXPECT_EQ(std::pair(loose.x(), loose.y()), std::pair(3.0, 4.0));

    Unit& u = soldier("red1", 1, 1);
    // A unit that stands on a cell is taken off the map by null: the cell is emptied and x becomes
    // OFF_MAP. The loose unit above, which had no cell, kept its coordinates.
    u.set_positionNode(nullptr);
    EXPECT_EQ(grid.at(1, 1).content, nullptr);
    EXPECT_EQ(u.x(), Unit::OFF_MAP);

    u.damage(u, 2); // less its own defence of 2 × 0.5
    EXPECT_DOUBLE_EQ(u.get_health(), 9);
    u.heal(0.5);
    // The two heals together ask for more than the one point lost, yet health stops at the 10 it
    // started with.
    u.heal(2);
    EXPECT_EQ(u.get_health(), 10);

    struct Case {
        std::optional<Terrain> terrain;
        bool deployable;
    };
    // One cell is reused for all cases, so only its terrain decides. A cell with no terrain set
    // accepts the unit, just as grassland and mountain do.
    for (auto c : {Case{Terrain::LIMBO, false}, Case{Terrain::SEA, false}, Case{Terrain::GRASSLAND, true},
                   Case{Terrain::MOUNTAIN, true}, Case{std::nullopt, true}}) {
        grid.at(4, 4).terrainType = c.terrain;
        EXPECT_EQ(u.canDeployIn(&grid.at(4, 4)), c.deployable);
    }
}

TEST_F(UnitTurnTest, AnAIObjectiveIsPursuedByTheUnitsOwner) {
    Unit& u = soldier("red1", 1, 1);
    auto objective = std::make_unique<tacticBattle::objectives::Objective>(
        0, tacticBattle::objectives::ObjectiveType::CAPTURE, 3);
    // The plain pointer is taken before ownership moves to the unit, so that the same object can
    // be recognised afterwards.
    auto* raw = objective.get();
    u.set_iaObjective(std::move(objective));
    EXPECT_EQ(u.get_iaObjective(), raw);
    // The objective was built without an owner; handing it to the unit filled in the unit's own.
    EXPECT_EQ(raw->owner, "red1");
    u.set_iaObjective(nullptr);
    EXPECT_EQ(u.get_iaObjective(), nullptr);
}

} // namespace
