/*
 * Finds the movement strategy by scanning a small constant table with firstMatch, category first
 * and health band second.
 */
#include "currentGame/ai/tactic/inference/MovementInferenceEngine.h"

#include "currentGame/ai/tactic/inference/InferenceRules.h"

namespace currentGame::ai::tactic::inference {

using types::UnitCategory;
using types::UnitHealthStatus;
using types::UnitMovementStrategy;

std::optional<UnitMovementStrategy> MovementInferenceEngine::processRule(UnitCategory category,
                                                                         UnitHealthStatus band) {
    using R = Rule<UnitCategory, UnitHealthStatus, UnitMovementStrategy>;
    // Every row names both inputs, so at most one can match and their order is free. Any other
    // category passes all three rows and comes out as nullopt, not as a default strategy.
    static constexpr std::array rules{
        R{UnitCategory::INFANTRY, UnitHealthStatus::HEALTHY, UnitMovementStrategy::CAPTURE},
        R{UnitCategory::INFANTRY, UnitHealthStatus::WOUNDED, UnitMovementStrategy::CAPTURE},
        R{UnitCategory::INFANTRY, UnitHealthStatus::DYING, UnitMovementStrategy::RETREAT},
    };
    return firstMatch(rules, category, band);
}

} // namespace currentGame::ai::tactic::inference
