#pragma once

#include "currentGame/types/MissionStatus.h"
#include "currentGame/types/ObjectiveActionStrategy.h"
#include "currentGame/types/UnitRole.h"

#include <optional>

namespace currentGame::ai::tactic::inference {

// Which objective a unit pursues, by its role and how the battle goes: infantry always takes the
// nearest building it does not hold; the other roles have no rule.
class ObjectivesInferenceEngine {
public:
    static std::optional<types::ObjectiveActionStrategy> processRule(types::UnitRole role,
                                                                     types::MissionStatus status);
};

} // namespace currentGame::ai::tactic::inference
