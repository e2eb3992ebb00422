/*
 * Turns the state of a running battle into efficiencies and a mission status, and prepares a
 * member's units before deployment. The short overloads read the current battle facts and pass
 * them to the overloads that take everything as arguments, which hold the actual rules. Deployment
 * moves numbers the other way, from the member's campaign stock into its tactical info.
 */
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/tacticBattle/TacticBattleFacts.h"
#include "platform/Trace.h"

#include <cmath>

namespace currentGame::factions {

using types::MissionStatus;

TacticalInfoUtils::Efficiencies
TacticalInfoUtils::getBattleEfficiencies(const std::vector<FactionMember*>& playing, int buildingsInBattle) {
    Efficiencies result;
    // Null members and members without tactical info get no entry, so a reader of the map must
    // expect an id to be missing.
    for (auto* member : playing)
        if (member && member->tacticalInfo)
            result[member->id] = member->tacticalInfo->getBattleEfficiency(buildingsInBattle);
    return result;
}

TacticalInfoUtils::Efficiencies TacticalInfoUtils::getBattleEfficiencies() {
    const auto* facts = tacticBattle::TacticBattleFacts::current();
    if (!facts) return {};
    return getBattleEfficiencies(facts->playingMembers(), facts->buildingsCount());
}

MissionStatus TacticalInfoUtils::getMissionStatus(const std::string& memberId,
                                                  const std::optional<Efficiencies>& efficiencies) {
    const auto* facts = tacticBattle::TacticBattleFacts::current();
    // Without a current battle the turn counts as 0, which the overload below answers with
    // STARTING whatever the efficiencies are.
    const int turn = facts ? facts->currentTurn() : 0;
    return getMissionStatus(memberId, efficiencies ? *efficiencies : getBattleEfficiencies(), turn);
}

MissionStatus TacticalInfoUtils::getMissionStatus(const std::string& memberId,
                                                  const Efficiencies& efficiencies, int currentTurn) {
    if (currentTurn <= 3) return MissionStatus::STARTING;
    auto own = efficiencies.find(memberId);
    // A member without an entry gets NaN. Its differences are then NaN too, both threshold tests
    // fail, and each enemy counts as a draw.
    const double e = own == efficiencies.end() ? std::nan("") : own->second;
    int losing = 0, draw = 0, winning = 0;
    auto& factions = FactionsManager::get_instance();
    for (const auto& [id, efficiency] : efficiencies) {
        if (id == memberId || !factions.areEnemies(memberId, id)) continue;
        // Each enemy gives one vote, and a gap of up to 0.7 either way is a draw. With 1.5 against
        // enemies at 0.5, 1.0 and 2.5 the gaps are 1.0, 0.5 and -1.0: one vote each, and the tie
        // gives LOSING.
        const double d = e - efficiency;
        if (d > 0.7)
            ++winning;
        else if (d < -0.7)
            ++losing;
        else
            ++draw;
    }
    // Ties go to the earlier status: LOSING over DRAW over WINNING.
    MissionStatus status = MissionStatus::LOSING;
    // Strict comparisons below keep the earlier status on equal votes; with no enemies at all the
    // counts are zero and LOSING remains.
    int best = losing;
    if (draw > best) {
        status = MissionStatus::DRAW;
        best = draw;
    }
    if (winning > best) status = MissionStatus::WINNING;
    return status;
}

void TacticalInfoUtils::initializeDeployableUnits(FactionMember& member) {
    auto* strategic = member.strategicInfo.get();
    auto* tactical = member.tacticalInfo.get();
    // Both infos are needed, the first as source and the second as target; without either nothing
    // is changed.
    if (!strategic || !tactical) return;
    if (member.id == "rebels" && strategic->idleEngine) {
        auto& engine = *strategic->idleEngine;
        // Each grant needs its building and units in this scenario's catalogue; what is missing is skipped.
        const auto grant = [&](const std::string& factory) {
            if (!idle::buildings::IdleFactory::get(factory) || !engine.getFactoryStatus(factory)) {
                platform::trace("rebels: no factory " + factory + " in this scenario");
                return false;
            }
            // A free upgrade raises the level by one even when the factory is locked, and costs
            // nothing.
            engine.upgradeFactory(factory, true);
            return true;
        };
        // Units are added straight to the stock, without money, training time or a production
        // spot.
        const auto recruit = [&](const std::string& unit, int count) {
            if (!idle::resources::IdleResource::get(unit)) {
                platform::trace("rebels: no unit " + unit + " in this scenario");
                return;
            }
            for (int i = 0; i < count; ++i)
                engine.forceProductCreation(unit);
        };
        const bool barracks = grant("BARRACKS");
        const bool artillery = grant("ARTILLERY_FACTORY");
        recruit("INFANTRY", 10);
        recruit("MORTAR", 3);
        // Only a factory that was granted is reset. The reset takes away its level and locks it
        // again, but the recruited units stay in stock.
        if (barracks) engine.resetFactory("BARRACKS");
        if (artillery) engine.resetFactory("ARTILLERY_FACTORY");
    }
    // Runs after the recruiting so that the new units are counted. A kind with nothing in stock is
    // not written.
    for (const auto& kind : strategic->get_deployableUnits()) {
        const auto count = strategic->getResourceCount(kind);
        if (count > 0) tactical->deployableUnits[kind] = count;
    }
}

} // namespace currentGame::factions
