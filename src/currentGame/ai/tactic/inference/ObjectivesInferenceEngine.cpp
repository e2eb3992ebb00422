/*
 * Picks the objective strategy by passing role and mission status through a constant rule table
 * with firstMatch.
 */
#include "currentGame/ai/tactic/inference/ObjectivesInferenceEngine.h"

#include "currentGame/ai/tactic/inference/InferenceRules.h"

namespace currentGame::ai::tactic::inference {

using types::MissionStatus;
using types::ObjectiveActionStrategy;
using types::UnitRole;

std::optional<ObjectiveActionStrategy> ObjectivesInferenceEngine::processRule(UnitRole role,
                                                                              MissionStatus status) {
    using R = Rule<UnitRole, MissionStatus, ObjectiveActionStrategy>;
    // The four rows differ only in status and share one output, so the status does not change what
    // infantry does. As each row names its status, one without a row would give nullopt even for
    // infantry.
    static constexpr std::array rules{
        R{UnitRole::INFANTRY, MissionStatus::STARTING, ObjectiveActionStrategy::CAPTURE_NEAREST},
        R{UnitRole::INFANTRY, MissionStatus::LOSING, ObjectiveActionStrategy::CAPTURE_NEAREST},
        R{UnitRole::INFANTRY, MissionStatus::DRAW, ObjectiveActionStrategy::CAPTURE_NEAREST},
        R{UnitRole::INFANTRY, MissionStatus::WINNING, ObjectiveActionStrategy::CAPTURE_NEAREST},
    };
    return firstMatch(rules, role, status);
}

} // namespace currentGame::ai::tactic::inference
