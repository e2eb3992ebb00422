#pragma once

#include "currentGame/types/UnitCategory.h"
#include "currentGame/types/UnitHealthStatus.h"
#include "currentGame/types/UnitMovementStrategy.h"

#include <optional>

namespace currentGame::ai::tactic::inference {

// How a unit moves, by its category and health band: healthy and wounded infantry capture, dying
// infantry retreat; anything else has no rule.
class MovementInferenceEngine {
public:
    static std::optional<types::UnitMovementStrategy> processRule(types::UnitCategory category,
                                                                  types::UnitHealthStatus band);
};

} // namespace currentGame::ai::tactic::inference
