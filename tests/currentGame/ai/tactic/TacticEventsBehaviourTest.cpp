// The random battle event of a member's turn: the rare first draw, the rule tables of computer and
// human members by stance and mission status, the second draw between rebels and reinforcements,
// and the limit of two events.

#include "../../support/TurnFixture.h"

#include "currentGame/ai/tactic/behaviours/TacticEventsBehaviour.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/types/MissionStatus.h"

#include <gtest/gtest.h>

using namespace currentGame;
using ai::tactic::behaviours::TacticEventsBehaviour;
using types::MissionStatus;
using types::TacticEventType;

namespace {

// The battle facts a mission status is read from: the round and who plays.
struct Facts final : tacticBattle::TacticBattleFacts {
    // The fixture installs a pointer to this object once, and arrange then changes the two fields
    // in place, so a behaviour asking for the facts sees the values of the case at hand.
    int currentTurn() const override { return turn; }
    std::vector<factions::FactionMember*> playingMembers() const override { return members; }
    int buildingsCount() const override { return 1; }
    int turn = 0;
    std::vector<factions::FactionMember*> members;
};

struct TacticEventsBehaviourTest : testsupport::TurnFixture {
    void SetUp() override {
        TurnFixture::SetUp();
        tacticBattle::TacticBattleFacts::install(&facts);
    }
    // `member` against one enemy, in round 5 unless STARTING; the one battle building decides
    // who wins (with none each side stands even).
    void arrange(factions::FactionMember& member, factions::FactionMember& enemy, MissionStatus status) {
        // Replaces the list, so members made for earlier cases of a table no longer count as
        // playing.
        facts.members = {&member, &enemy};
        // DRAW and STARTING both leave the building out and differ by the round alone: 0 against
        // 5.
        facts.turn = status == MissionStatus::STARTING ? 0 : 5;
        if (status == MissionStatus::WINNING || status == MissionStatus::LOSING) {
            auto& cell = grid.at(0, 0);
            auto& holder = status == MissionStatus::WINNING ? member : enemy;
            // The holder then has the one building of buildingsCount and the other side has none.
            // For LOSING the enemy holds it, so member stands at 0 against 1.
            holder.tacticalInfo->addBuilding(&buildingOn(BuildingType::CITY, holder.id, cell));
        }
    }
    Facts facts;
};

// Walks the rule table with a first draw that passes the chance. A computer and a human differ
// when attacking and winning, where only the human gets NEIGHBOUR_ATTACK, and when defending and
// losing, where only the human's event depends on a second draw.
TEST_F(TacticEventsBehaviourTest, EachMemberKindStanceAndStatusGivesItsEvent) {
    struct Case {
        bool computer;
        bool attacking;
        MissionStatus status;
        // Supplied in every case but used only where drawsTaken is 2; elsewhere the 0 has no
        // effect.
        double secondDraw;
        TacticEventType expected;
        // Tells an event fixed by the table from one settled by a further draw, which the event
        // alone would not show.
        int drawsTaken;
    };
    using enum TacticEventType;
    // The 0.51 and 0.5 rows pin the edge of the second draw: 0.5 itself still gives REBELS, and
    // more than that gives REINFORCEMENTS.
    const Case cases[] = {
        {true, true, MissionStatus::STARTING, 0, NEIGHBOUR_ATTACK, 1},
        {true, false, MissionStatus::STARTING, 0, NEIGHBOUR_ATTACK, 1},
        {true, true, MissionStatus::LOSING, 0, REINFORCEMENTS, 1},
        {true, false, MissionStatus::LOSING, 0, REINFORCEMENTS, 1},
        {true, true, MissionStatus::DRAW, 0, NONE, 1},
        {true, true, MissionStatus::WINNING, 0, NONE, 1},
        {true, false, MissionStatus::WINNING, 0, NONE, 1},
        {false, true, MissionStatus::STARTING, 0, NEIGHBOUR_ATTACK, 1},
        {false, false, MissionStatus::STARTING, 0, NEIGHBOUR_ATTACK, 1},
        {false, true, MissionStatus::LOSING, 0, REINFORCEMENTS, 1},
        {false, false, MissionStatus::LOSING, 0.51, REINFORCEMENTS, 2},
        {false, false, MissionStatus::LOSING, 0.5, REBELS, 2},
        {false, false, MissionStatus::DRAW, 0, NONE, 1},
        {false, true, MissionStatus::WINNING, 0, NEIGHBOUR_ATTACK, 1},
        {false, false, MissionStatus::WINNING, 0, NONE, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Ids must differ because all cases share one fixture. As n is raised here, the failure
        // texts below count from one: "case 1" is member m0 against em0 in province Pm0.
        const std::string id = "m" + std::to_string(n++);
        auto& member = c.computer ? computer(id, "A" + id) : human(id, "A" + id);
        auto& enemy = computer("e" + id, "B" + id);
        // The holder decides the stance: a province held by the enemy makes member the attacker,
        // its own province makes it the defender.
        province("P" + id, "", c.attacking ? &enemy : &member);
        arrange(member, enemy, c.status);
        // A new behaviour for each case starts its event count at zero, so the limit of two cannot
        // carry over from one row to the next.
        TacticEventsBehaviour behaviour(member, "P" + id);
        EXPECT_EQ(behaviour.get_isAttacking(), c.attacking);
        random->taken = 0;
        // 0.001 is below the chance of 0.005, so each case gets past the first draw and reaches
        // the table.
        random->draws = {0.001, c.secondDraw};
        const auto event = behaviour.chooseTacticEvent();
        EXPECT_EQ(event, c.expected) << "case " << n;
        EXPECT_EQ(random->taken, c.drawsTaken) << "case " << n;
        EXPECT_EQ(behaviour.get_eventsLaunched(), event == NONE ? 0 : 1) << "case " << n;
    }
}

// The chance is inclusive: 0.005 passes and 0.0051 does not. One behaviour serves all three draws,
// with the passing one last, so the failed draws before it are also shown not to block a later
// event.
TEST_F(TacticEventsBehaviourTest, OnlyADrawUpToTheChanceGoesOnToTheTable) {
    auto& member = human("player1", "A");
    auto& enemy = computer("cpu1", "B");
    province("P2", "", &enemy);
    arrange(member, enemy, MissionStatus::STARTING);
    TacticEventsBehaviour behaviour(member, "P2");
    for (auto [draw, expected] : {std::pair{0.0051, TacticEventType::NONE},
                                  {0.9999, TacticEventType::NONE},
                                  {0.005, TacticEventType::NEIGHBOUR_ATTACK}}) {
        random->taken = 0;
        // One value is enough, since a human attacker in the STARTING status needs no second draw.
        random->draws = {draw};
        EXPECT_EQ(behaviour.chooseTacticEvent(), expected) << draw;
        EXPECT_EQ(random->taken, 1) << draw;
    }
}

TEST_F(TacticEventsBehaviourTest, NoThirdEventForAMember) {
    auto& member = computer("cpu1", "A");
    auto& enemy = computer("cpu2", "B");
    province("P2", "", nullptr); // nobody holds it: both attack
    arrange(member, enemy, MissionStatus::STARTING);
    TacticEventsBehaviour behaviour(member, "P2");
    EXPECT_TRUE(behaviour.get_isAttacking());
    // Zero passes the chance on each of the four calls, so the later NONE results come from the
    // limit and not from an unlucky draw.
    random->draws = {0, 0, 0, 0};
    EXPECT_EQ(behaviour.chooseTacticEvent(), TacticEventType::NEIGHBOUR_ATTACK);
    EXPECT_EQ(behaviour.chooseTacticEvent(), TacticEventType::NEIGHBOUR_ATTACK);
    EXPECT_EQ(behaviour.get_stance(), types::PlayerMissionStance::EVENT_OCCURED);
    // Asked twice to show that the limit holds, and that refused calls leave the count at 2.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(behaviour.chooseTacticEvent(), TacticEventType::NONE);
    EXPECT_EQ(behaviour.get_eventsLaunched(), 2);
}

} // namespace
