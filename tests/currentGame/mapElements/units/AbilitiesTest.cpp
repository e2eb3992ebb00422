// Capturing buildings at the start of the capturer's turn, and aiming after a move.

#include "../../support/BattleFixture.h"

#include "currentGame/mapElements/units/abilities/CaptureCityAbility.h"
#include "currentGame/mapElements/units/abilities/PrepareToAttackAbility.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"

#include <gtest/gtest.h>

using namespace currentGame;
using mapElements::units::Unit;
using zentho::config::RowMap;

namespace {

// Builds on the grid's default row and overrides two of its columns. The abilities cell is a list
// split at semicolons, and an empty one gives a unit with no abilities.
RowMap rowWith(const std::string& abilities, const std::string& armature = "Units/Balista") {
    RowMap r = testsupport::HexGrid::unitRow("X");
    r["ABILITIES"] = abilities;
    r["ARMATURE"] = armature;
    return r;
}

// The log holds one entry for each message shown on the bus, so its size tells how many captures
// were announced.
struct AbilitiesTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        red = &addMember("red1", "reds", "red");
        blue = &addMember("blue1", "blues", "blue");
        logBus(ui::events::GameUIMessageEvent::SHOW_MESSAGE);
    }
    // The turn order's start of a member's turn for one unit.
    static void turnStarts(Unit& u) {
        u.executeSpecialAbilities();
        u.startTurn();
    }
    factions::FactionMember* red = nullptr;
    factions::FactionMember* blue = nullptr;
};

TEST_F(AbilitiesTest, ABuildingIsCapturedAtTheCapturersTurnStart) {
    graph::Center& cell = grid.at(2, 2);
    Building& city = buildingOn(BuildingType::CITY, "objective", cell);
    Unit& redCapturer = unitOn(rowWith("CaptureCity"), "red1", cell);
    EXPECT_TRUE(redCapturer.canCaptureBuildings());
    EXPECT_EQ(city.get_owner(), "objective"); // standing on it is not enough
    turnStarts(redCapturer);
    EXPECT_EQ(city.get_owner(), "red1");
    // The building's armature plays the movement named after the owner's colour, "red", not after
    // the member "red1" or its faction "reds".
    EXPECT_EQ(movementOf(city.get_armature()), "red");
    EXPECT_EQ(red->tacticalInfo->deployPoints, 2);
    turnStarts(redCapturer); // its own building: nothing
    EXPECT_EQ(red->tacticalInfo->deployPoints, 2);
    EXPECT_EQ(log.size(), 1u);

    // Taken and retaken: each member is paid once, and the retake shows no message.
    redCapturer.destroy();
    // A fresh unit takes the same cell, which is why the previous capturer has to be destroyed
    // first.
    Unit& blueCapturer = unitOn(rowWith("CaptureCity"), "blue1", cell);
    turnStarts(blueCapturer);
    EXPECT_EQ(city.get_owner(), "blue1");
    EXPECT_EQ(blue->tacticalInfo->deployPoints, 2);
    // Capture also moves the building between the members' own lists, so the loser's list must
    // shrink along with the change of owner.
    EXPECT_TRUE(red->tacticalInfo->get_buildings().empty());
    blueCapturer.destroy();
    Unit& again = unitOn(rowWith("CaptureCity"), "red1", cell);
    turnStarts(again);
    EXPECT_EQ(city.get_owner(), "red1");
    // Still 2 and not 4: red was paid for its first capture only. The log likewise stays at two
    // entries, one for each member's first capture.
    EXPECT_EQ(red->tacticalInfo->deployPoints, 2);
    EXPECT_EQ(log.size(), 2u);

    // A unit without the ability takes nothing.
    again.destroy();
    Unit& plain = unitOn(rowWith(""), "blue1", cell);
    EXPECT_TRUE(plain.get_abilities().get_abilities().empty());
    turnStarts(plain);
    EXPECT_EQ(city.get_owner(), "red1");
}

TEST_F(AbilitiesTest, AnAimingUnitThatMovedCannotAttackThatTurn) {
    Unit& siege = unitOn(rowWith("PrepareToAttack"), "red1", grid.at(1, 1));
    unitOn(rowWith(""), "blue1", grid.at(3, 1));
    EXPECT_EQ(siege.get_abilities().descriptions(),
              std::vector<std::string>{"If moved, needs one turn to aim"});

    turnStarts(siege);
    siege.startMovement({&grid.at(2, 1)});
    // The departure cell is emptied by hand before the move ends, or 1,1 would still name a unit
    // that now stands on 2,1.
    grid.at(1, 1).content = nullptr;
    siege.endMovement(&grid.at(2, 1));
    // The unready pose appears as soon as the move ends, before an attack is tried.
    EXPECT_EQ(movementOf(siege.get_armature()), "inactive_unready");
    // The enemy's cell is in the range given here, and the same call succeeds next turn. The
    // refusal therefore comes from the move, not from a lack of targets.
    siege.startAttack({&grid.at(3, 1)});
    EXPECT_FALSE(siege.canAttack());
    // Ending the turn must keep the unready pose. A unit that did not move ends in plain
    // "inactive", as the last check shows.
    siege.endTurn();
    EXPECT_EQ(movementOf(siege.get_armature()), "inactive_unready");

    // Next turn, without moving, it attacks as any unit does.
    turnStarts(siege);
    EXPECT_EQ(movementOf(siege.get_armature()), "idle");
    siege.startAttack({&grid.at(3, 1)});
    EXPECT_TRUE(siege.canAttack());
    siege.endTurn();
    EXPECT_EQ(movementOf(siege.get_armature()), "inactive");
}

TEST_F(AbilitiesTest, AbilitiesComeInTheCellsOrder) {
    // Duplicates are kept, so three names give three descriptions, and the capture ability is
    // found although it is not the first.
    Unit& both = unitOn(rowWith("PrepareToAttack;CaptureCity;CaptureCity"), "red1", grid.at(0, 0));
    EXPECT_EQ(both.get_abilities().descriptions(),
              (std::vector<std::string>{"If moved, needs one turn to aim", "Can capture buildings",
                                        "Can capture buildings"}));
    EXPECT_TRUE(both.canCaptureBuildings());
    EXPECT_FALSE(unitOn(rowWith("PrepareToAttack"), "red1", grid.at(1, 0)).canCaptureBuildings());
}

} // namespace
