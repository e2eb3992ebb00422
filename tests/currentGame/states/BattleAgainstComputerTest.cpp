// The player fights a computer member by hand on every map a province's battle is fought on: the
// computer's battle director deploys, plays its turns through the battle screen and hands the turn
// back each round.

#include "../support/HeadlessBattleFixture.h"
#include "currentGame/ai/tactic/AIDirector.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/BattleSoak.h"
#include "currentGame/states/StateGame.h"

#include <set>

using currentGame::states::BattleSoak;
using currentGame::states::HeadlessBattle;

namespace {

class BattleAgainstComputer : public testsupport::HeadlessBattleFixture {};

TEST_F(BattleAgainstComputer, OnEveryShippedMapTheComputerPlaysItsTurnsAndHandsThemBack) {
    std::set<std::string> maps;
    for (const auto& m : BattleSoak::matchups()) {
        if (!maps.insert(m.map).second) continue;
        SCOPED_TRACE(m.scenario + "/" + m.province + " " + m.map);
        HeadlessBattle::Setup setup;
        setup.scenario = m.scenario;
        setup.province = m.province;
        setup.attackers = {"player1"};
        setup.defenders = {m.defender};
        setup.owners = {{m.province, m.defender}, {m.from, "player1"}};
        for (int side = 0; side < 2; ++side)
            for (const auto& [kind, count] : BattleSoak::armyFor(m.scenario, 3, side))
                setup.armies[side == 0 ? "player1" : m.defender][kind] = count;
        auto& b = open(setup);
        ASSERT_TRUE(b.start());
        auto* computer = b.member(m.defender);
        ASSERT_NE(computer, nullptr);
        ASSERT_TRUE(computer->cpuControlled);
        // The battle screen plays the computer through the battle director of its kind.
        ASSERT_NE(
            dynamic_cast<currentGame::ai::tactic::AIDirector*>(computer->tacticalInfo->aiDirector.get()),
            nullptr);
        // Where the map has a zone for the province the player comes from (the tutorial map has
        // none for it).
        const int deployed = b.deployUnits(3);
        if (m.map != "maps/mapTutorial.tmx") {
            EXPECT_GT(deployed, 0);
        }

        int computerTurns = 0;
        for (int round = 0; round < 3 && !b.won(); ++round) {
            b.playTurn(); // the player's units act by taps and the turn ends by its button
            ASSERT_TRUE(b.runUntil([&] { return b.won() || b.battle()->currentIsComputer(); }, 120));
            if (b.won()) break;
            ++computerTurns;
            ASSERT_TRUE(b.runUntil([&] { return b.won() || !b.battle()->currentIsComputer(); }, 600))
                << "the computer kept its turn";
        }
        EXPECT_TRUE(b.won() || computerTurns == 3);
        EXPECT_TRUE(b.won() || !computer->tacticalInfo->get_units().empty()); // it has an army on the map
        battle.reset();
        resetAll();
    }
    EXPECT_GE(maps.size(), 13u);
}

} // namespace
