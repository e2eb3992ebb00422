/*
 * Chooses which province a computer member invades, if any. Attackable provinces are rated by two
 * inputs, a simulated battle and what the province would bring; a rule table turns the pair into
 * an attack probability, and a random draw decides. The first success in candidate order wins, so
 * a check often ends without a target.
 */
#include "currentGame/ai/strategic/StrategicBehaviour.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Services.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace currentGame::ai::strategic {

using factions::StrategicInfoUtils;
using types::AttackProbability;
using types::ProvinceResourceStatus;
using types::WinProbability;

AttackProbability InvasionInferenceEngine::processRule(WinProbability win, ProvinceResourceStatus status) {
    // Rows follow the numeric values of ProvinceResourceStatus and columns those of
    // WinProbability, so reordering either enum changes the rules. A HIGH win chance (column 0)
    // gives NORMAL for status 0 and HIGH for status 1. The last column is NONE throughout: no
    // chance of winning means no attack.
    static constexpr AttackProbability table[3][4] = {
        // HIGH, MEDIUM, LOW, NONE
        {AttackProbability::NORMAL, AttackProbability::LOW, AttackProbability::NONE, AttackProbability::NONE},
        {AttackProbability::HIGH, AttackProbability::NORMAL, AttackProbability::LOW, AttackProbability::NONE},
        {AttackProbability::NORMAL, AttackProbability::LOW, AttackProbability::LOW, AttackProbability::NONE},
    };
    return table[static_cast<int>(status)][static_cast<int>(win)];
}

bool InvasionStrategies::low() {
    return platform::Services::random().next() < 0.05;
}
bool InvasionStrategies::normal() {
    return platform::Services::random().next() < 0.2;
}
bool InvasionStrategies::high() {
    return platform::Services::random().next() < 0.5;
}

// NONE takes no random number, so how many draws a check uses depends on the ratings.
bool InvasionStrategies::forProbability(AttackProbability probability) {
    switch (probability) {
    case AttackProbability::NONE:
        return none();
    case AttackProbability::LOW:
        return low();
    case AttackProbability::NORMAL:
        return normal();
    case AttackProbability::HIGH:
        return high();
    }
    // Reached only for a value outside the enumerators; it counts as no attack.
    return false;
}

namespace {
// Falls back to normal difficulty when there is no current game state of the expected type.
settings::DifficultyMode liveDifficulty() {
    auto state = zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
    return state ? state->get_settings().difficultyOrNormal() : settings::DifficultyMode::DIFFICULT_NORMAL;
}

double organisationProgress(factions::FactionMember* member) {
    // A null member is allowed because a province may have no owner; its side then fights with the
    // bonus for progress 0.
    if (!member || !member->strategicInfo) return 0;
    return member->strategicInfo->get_actionTimer().get_progress();
}
} // namespace

std::optional<std::string> StrategicBehaviour::selectProvinceToInvade() const {
    if (!_owner) return std::nullopt;
    auto candidates = StrategicInfoUtils::getAttackableProvinces(*_owner);
    // P1 is never chosen as a target, whatever its rating would be.
    std::erase(candidates, std::string("P1"));
    // Below a quarter of the timer's progress the member does not attack at all, and the battle
    // simulations are skipped.
    if (organisationProgress(_owner) < 0.25) return std::nullopt;
    // Every candidate is rated before any draw is made.
    std::vector<AttackProbability> probabilities;
    for (const auto& province : candidates)
        probabilities.push_back(InvasionInferenceEngine::processRule(getWinProbability(province),
                                                                     getProvinceResourceStatus(province)));
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (InvasionStrategies::forProbability(probabilities[i])) return candidates[i];
    return std::nullopt;
}

// Dereferences the owner without a check, so direct callers need a director with an owner;
// selectProvinceToInvade tests it first.
WinProbability StrategicBehaviour::getWinProbability(const std::string& provinceId) const {
    auto* defender = provinces::ProvincesManager::get_instance().getOwner(provinceId);
    const auto difficulty = liveDifficulty();
    const auto own = StrategicInfoUtils::getRandomOrderedUnits(6, *_owner, difficulty);
    // Without units of its own the member cannot win, and the table then rules the attack out.
    if (own.empty()) return WinProbability::NONE;
    const auto theirs = defender ? StrategicInfoUtils::getRandomOrderedUnits(6, *defender, difficulty)
                                 : std::vector<std::string>{};
    const double ownBonus = StrategicInfoUtils::getBattleBonus(organisationProgress(_owner));
    const double theirBonus = StrategicInfoUtils::getBattleBonus(organisationProgress(defender));
    const int score = StrategicInfoUtils::simulateBattleBetween(own, theirs, ownBonus, theirBonus);
    // The margin scales with the member's own force. With 6 units it is 1.5, so scores from -1 to
    // 1 are MEDIUM, 2 is HIGH and -2 is LOW. With 4 units it is 1, and a score of 1 is already
    // HIGH.
    const double quarter = static_cast<double>(own.size()) / 4.0;
    if (std::abs(score) < quarter) return WinProbability::MEDIUM;
    if (score >= quarter) return WinProbability::HIGH;
    return WinProbability::LOW;
}

ProvinceResourceStatus StrategicBehaviour::getProvinceResourceStatus(const std::string& provinceId) const {
    auto& provinces = provinces::ProvincesManager::get_instance();
    auto* holder = provinces.getOwner(provinceId);
    // Tested before the resources, so what the province holds does not matter here. A province
    // without an owner falls into this class too.
    if (!holder || !holder->cpuControlled) return ProvinceResourceStatus::PLAYER_CONTROLLED;
    const auto* province = provinces.getProvinceById(provinceId);
    if (!province || !_owner->strategicInfo) return ProvinceResourceStatus::NO_NEW_RESOURCES;
    const auto& held = _owner->strategicInfo->get_strategicResources();
    // One resource the member does not hold yet is enough; the amounts are not looked at.
    for (const auto& [resource, count] : province->get_strategicResources())
        if (!held.count(resource)) return ProvinceResourceStatus::HAS_NEW_RESOURCES;
    return ProvinceResourceStatus::NO_NEW_RESOURCES;
}

} // namespace currentGame::ai::strategic
