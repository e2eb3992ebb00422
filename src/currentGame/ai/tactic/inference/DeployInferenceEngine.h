#pragma once

#include "currentGame/types/DeployProbability.h"
#include "currentGame/types/DeployZoneOccupationStatus.h"
#include "currentGame/types/DeployZoneType.h"

#include <optional>

namespace currentGame::ai::tactic::inference {

// How likely a free cell is to get a new unit, by its zone and how many friends stand around it:
// cities first, empty places first, and never into a full ring of friends.
class DeployInferenceEngine {
public:
    static std::optional<types::DeployProbability> processRule(types::DeployZoneType zone,
                                                               types::DeployZoneOccupationStatus crowding);
};

} // namespace currentGame::ai::tactic::inference
