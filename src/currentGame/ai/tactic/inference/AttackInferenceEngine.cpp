/*
 * Maps a unit's role and health band to an attack strategy through a fixed rule table.
 */
#include "currentGame/ai/tactic/inference/AttackInferenceEngine.h"

#include "currentGame/ai/tactic/inference/InferenceRules.h"

namespace currentGame::ai::tactic::inference {

using types::UnitAttackStrategy;
using types::UnitHealthStatus;
using types::UnitRole;

std::optional<UnitAttackStrategy> AttackInferenceEngine::processRule(UnitRole role, UnitHealthStatus band) {
    using R = Rule<UnitRole, UnitHealthStatus, UnitAttackStrategy>;
    // Only INFANTRY has rows, one for each of the three bands listed. Health changes the result
    // just at the bottom: HEALTHY and WOUNDED both give NORMAL, DYING gives SAFE.
    static constexpr std::array rules{
        R{UnitRole::INFANTRY, UnitHealthStatus::HEALTHY, UnitAttackStrategy::NORMAL},
        R{UnitRole::INFANTRY, UnitHealthStatus::WOUNDED, UnitAttackStrategy::NORMAL},
        R{UnitRole::INFANTRY, UnitHealthStatus::DYING, UnitAttackStrategy::SAFE},
    };
    return firstMatch(rules, role, band);
}

} // namespace currentGame::ai::tactic::inference
