#pragma once

// The battle of a computer attack on the player, fought on the province's own map by the headless
// battle driver: the player's side deploys and walks to strike as a new player would, the attacker
// deploys and strikes what comes within reach. The battle is a process of its own: the campaign is
// saved before it and started again over the save after it, with the province given to the winner.

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/HeadlessBattle.h"
#include "currentGame/states/StateGame.h"
#include "platform/Trace.h"

#include <string>

namespace campaign_tool {

struct Defence {
    std::string scenario;
    std::string attacker;
    std::string player;
    std::string province;
    currentGame::states::HeadlessBattle::Setup setup;
};

struct DefenceResult {
    // Empty when the battle could not start or was not decided in time: the player holds.
    std::string winner;
    int turns = 0;
};

// What the battle needs of the campaign in memory: every province's owner and both sides' stock.
inline Defence describeDefence(const std::string& scenario, currentGame::factions::FactionMember& attacker,
                               currentGame::factions::FactionMember& player, const std::string& province,
                               unsigned seed) {
    Defence d{scenario, attacker.id, player.id, province, {}};
    d.setup.scenario = scenario;
    d.setup.province = province;
    d.setup.attackers = {attacker.id};
    d.setup.defenders = {player.id};
    d.setup.player = player.id;
    d.setup.seed = seed;
    auto& provinces = currentGame::provinces::ProvincesManager::get_instance();
    for (auto* p : provinces.allProvincesIterator())
        if (auto* owner = provinces.getOwner(p->id)) d.setup.owners.emplace_back(p->id, owner->id);
    for (auto* side : {&attacker, &player}) {
        auto& army = d.setup.armies[side->id];
        for (const auto& kind : side->strategicInfo->get_deployableUnits())
            if (const int count = side->strategicInfo->getResourceCount(kind); count > 0) army[kind] = count;
    }
    return d;
}

// Fights it; the game's singletons are left reset for the campaign to start again.
inline DefenceResult fightDefence(const Defence& defence, int maxTurns = 30) {
    using currentGame::states::HeadlessBattle;
    DefenceResult result;
    HeadlessBattle::resetGame();
    {
        HeadlessBattle battle(defence.setup);
        battle.script(defence.attacker, HeadlessBattle::holdAndStrike(6));
        if (!battle.start()) {
            platform::trace("whole_campaign: the defence of " + defence.province + " could not start");
        } else {
            for (; result.turns < maxTurns && !battle.won(); ++result.turns) {
                battle.runUntil([&] { return battle.won() || !battle.battle()->currentIsComputer(); }, 60);
                if (battle.won()) break;
                auto* me = battle.member(defence.player);
                // The player's first turn places its army; every later one walks and strikes.
                if (me && me->tacticalInfo && me->tacticalInfo->get_units().empty() &&
                    me->tacticalInfo->get_canDeployUnits())
                    battle.deployUnits(6);
                else
                    battle.playTurn();
            }
            if (battle.winner()) result.winner = battle.winner()->id;
        }
    }
    HeadlessBattle::resetGame();
    return result;
}

} // namespace campaign_tool
