#pragma once

#include "currentGame/types/UnitAttackStrategy.h"
#include "currentGame/types/UnitHealthStatus.h"
#include "currentGame/types/UnitRole.h"

#include <optional>

namespace currentGame::ai::tactic::inference {

// How a unit picks its target, by its role and health band: infantry attacks normally unless it is
// dying, when it only strikes what cannot strike back; the other roles have no rule.
class AttackInferenceEngine {
public:
    static std::optional<types::UnitAttackStrategy> processRule(types::UnitRole role,
                                                                types::UnitHealthStatus band);
};

} // namespace currentGame::ai::tactic::inference
