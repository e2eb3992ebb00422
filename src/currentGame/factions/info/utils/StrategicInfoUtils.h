#pragma once

#include "currentGame/settings/DifficultyMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace currentGame::factions {

class FactionMember;

// Campaign operations across members: attack targets, random picks of units, the simulated battle
// that settles attacks between computer members, and the organisation bonus.
class StrategicInfoUtils {
public:
    // Enemy-owned neighbours of the member's provinces, each once, in the order first met.
    static std::vector<std::string> getAttackableProvinces(const FactionMember& member);
    static std::vector<std::string> getRandomOrderedUnits(int count, const FactionMember& member,
                                                          settings::DifficultyMode difficulty);
    // A duel of unit queues; positive when A did better, -1 when either side is empty.
    static std::int32_t simulateBattleBetween(const std::vector<std::string>& a,
                                              const std::vector<std::string>& b, double bonusA,
                                              double bonusB);
    static double getBattleBonus(double progress);
};

} // namespace currentGame::factions
