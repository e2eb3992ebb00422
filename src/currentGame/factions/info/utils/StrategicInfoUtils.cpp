/*
 * Works out campaign decisions for members from the shared province, faction and unit tables.
 * Nothing is kept between calls: each function computes its answer from its arguments and, where
 * needed, the manager singletons. Attack targets come from province borders and ownership, while
 * duels and bonuses are plain arithmetic over unit prototypes and a progress value.
 */
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Trace.h"

#include <algorithm>
#include <cmath>

namespace currentGame::factions {

std::vector<std::string> StrategicInfoUtils::getAttackableProvinces(const FactionMember& member) {
    std::vector<std::string> result;
    auto& provinces = provinces::ProvincesManager::get_instance();
    auto& factions = FactionsManager::get_instance();
    for (auto* province : provinces.allProvincesIterator()) {
        if (provinces.getOwner(province->id) != &member) continue;
        for (const auto& neighbour : province->getNeighbours()) {
            // A province bordering several of the member's own is met several times; this search
            // keeps it once without disturbing the order.
            if (std::find(result.begin(), result.end(), neighbour) != result.end()) continue;
            auto* owner = provinces.getOwner(neighbour);
            // A neighbour without an owner is no target, and the null test must come before
            // owner->id is read.
            if (owner && factions.areEnemies(member.id, owner->id)) result.push_back(neighbour);
        }
    }
    return result;
}

std::vector<std::string> StrategicInfoUtils::getRandomOrderedUnits(int count, const FactionMember& member,
                                                                   settings::DifficultyMode difficulty) {
    using settings::DifficultyMode;
    const bool gentle =
        difficulty == DifficultyMode::DIFFICULT_EASY || difficulty == DifficultyMode::DIFFICULT_NORMAL;
    // The last argument is true only for a computer member on easy or normal; a human member gets
    // false at every difficulty.
    return member.getRandomAvailableUnits(count, true, member.cpuControlled && gentle);
}

std::int32_t StrategicInfoUtils::simulateBattleBetween(const std::vector<std::string>& a,
                                                       const std::vector<std::string>& b, double bonusA,
                                                       double bonusB) {
    using mapElements::units::UnitFactory;
    // The -1 is also a possible score of a fought duel, so a caller cannot tell the two apart by
    // value.
    if (a.empty() || b.empty()) return -1;
    std::int32_t score = 0;
    std::size_t i = 0, j = 0;
    auto& factory = UnitFactory::get_instance();
    // A kind the unit table lacks has no prototype and ends the duel like an exhausted side.
    const auto* unitA = factory.getPrototypeFor(a[0]);
    const auto* unitB = factory.getPrototypeFor(b[0]);
    // The winner stays and meets the next opponent, while the loser, or both on a tie, leaves.
    // Each pass advances at least one index, so the loop ends. If B's only unit beats A's first
    // and then loses to A's second, the score goes -1, then 0.
    while (unitA && unitB) {
        const double x = unitA->simulateIdealAttack(*unitB, bonusA, bonusB);
        // The defender's answer never carries the organisation bonuses.
        const double y = unitB->simulateIdealAttack(*unitA, 1, 1);
        if (x > y) {
            ++score;
            ++j;
        } else if (y > x) {
            --score;
            ++i;
        } else {
            ++i;
            ++j;
        }
        unitA = i < a.size() ? factory.getPrototypeFor(a[i]) : nullptr;
        unitB = j < b.size() ? factory.getPrototypeFor(b[j]) : nullptr;
    }
    return score;
}

double StrategicInfoUtils::getBattleBonus(double progress) {
    // NaN fails every comparison and would otherwise fall through to 0.25. Lower bounds are
    // inclusive: 0.25 gives -0.25, 0.5 gives 0, 0.75 gives 0.25.
    if (std::isnan(progress) || progress >= 1) return 0.5;
    if (progress < 0.25) return -0.5;
    if (progress < 0.5) return -0.25;
    if (progress < 0.75) return 0;
    return 0.25;
}

} // namespace currentGame::factions
