#pragma once

#include "currentGame/types/MissionStatus.h"

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

namespace currentGame::factions {

class FactionMember;

// Operations over the battle states of the members playing a battle.
class TacticalInfoUtils {
public:
    using Efficiencies = tsl::ordered_map<std::string, double>;

    // Member id → battle efficiency of every playing member, in turn order.
    static Efficiencies getBattleEfficiencies();
    static Efficiencies getBattleEfficiencies(const std::vector<FactionMember*>& playing,
                                              int buildingsInBattle);

    // STARTING through the battle's fourth round, then LOSING, DRAW or WINNING against the enemies.
    static types::MissionStatus getMissionStatus(const std::string& memberId,
                                                 const std::optional<Efficiencies>& efficiencies);
    static types::MissionStatus getMissionStatus(const std::string& memberId,
                                                 const Efficiencies& efficiencies, int currentTurn);

    // Fills the member's deployable units from its stock (the rebels first get their fixed army).
    static void initializeDeployableUnits(FactionMember& member);
};

} // namespace currentGame::factions
