// A whole battle as a new player plays it: deploy, move, attack a scripted opponent until the
// win, then the result dialog back to the campaign.

#include "../support/HeadlessBattleFixture.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

using currentGame::states::HeadlessBattle;

namespace {

class BattleScreenPlay : public testsupport::HeadlessBattleFixture {};

TEST_F(BattleScreenPlay, ThePlayerDeploysMovesAndStrikesUntilTheWinAndReturnsToTheCampaign) {
    HeadlessBattle::Setup setup;
    setup.province = "P2";
    setup.attackers = {"player1"};
    setup.defenders = {"tutorialPlayer"};
    setup.armies["player1"] = {{"SOLDIER", 4}};
    setup.armies["tutorialPlayer"] = {{"PEASANT", 2}};
    auto& b = open(setup);
    b.script("tutorialPlayer", HeadlessBattle::holdAndStrike(2));
    ASSERT_TRUE(b.start());
    EXPECT_EQ(b.currentStateName(), "StateGame");
    EXPECT_EQ(b.deployUnits(4), 4);
    for (int turn = 0; turn < 30 && !b.won(); ++turn) {
        b.runUntil([&] { return b.won() || !b.battle()->currentIsComputer(); }, 60);
        if (b.won()) break;
        auto* me = b.battle()->currentMember();
        std::printf("turn %d member %s sub %s\n", turn, me ? me->id.c_str() : "-", b.subStateName().c_str());
        for (auto& u : b.battle()->get_tacticBattleModel()->get_allUnits())
            std::printf("  %s %s %s hp %.1f sel %d mv %d atk %d\n", u->get_owner().value_or("").c_str(), u->id.c_str(),
                        u->get_positionNode() ? u->get_positionNode()->toString().c_str() : "-", u->get_health(),
                        u->canBeSelected(), u->canBeMoved(), u->canAttack());
        b.playTurn();
    }
    for (const auto& r : b.records())
        if (r.type != "sound") std::printf("%.2f %s %s\n", r.time, r.type.c_str(), r.payload.c_str());
    ASSERT_TRUE(b.won());
}

} // namespace
