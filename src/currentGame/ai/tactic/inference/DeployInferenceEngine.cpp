/*
 * Looks the deploy probability up in a constant table keyed by crowding first and zone second, the
 * reverse of the parameter order, and lets firstMatch scan it.
 */
#include "currentGame/ai/tactic/inference/DeployInferenceEngine.h"

#include "currentGame/ai/tactic/inference/InferenceRules.h"

namespace currentGame::ai::tactic::inference {

using types::DeployProbability;
using types::DeployZoneOccupationStatus;
using types::DeployZoneType;

std::optional<DeployProbability> DeployInferenceEngine::processRule(DeployZoneType zone,
                                                                    DeployZoneOccupationStatus crowding) {
    using Z = DeployZoneType;
    using C = DeployZoneOccupationStatus;
    using P = DeployProbability;
    using R = Rule<C, Z, P>;
    // Each of the twelve crowding and zone pairs appears once and no row leaves an input empty, so
    // the row order does not affect the result: CROWDED with CITY matches only its own row and
    // gives NORMAL. A pair without a row gives nullopt.
    static constexpr std::array rules{
        R{C::EMPTY, Z::CITY, P::HIGH},
        R{C::EMPTY, Z::CITY_BORDER, P::HIGH},
        R{C::EMPTY, Z::BORDER, P::NORMAL},
        R{C::UNCROWDED, Z::CITY, P::HIGH},
        R{C::UNCROWDED, Z::CITY_BORDER, P::NORMAL},
        R{C::UNCROWDED, Z::BORDER, P::LOW},
        R{C::CROWDED, Z::CITY, P::NORMAL},
        R{C::CROWDED, Z::CITY_BORDER, P::LOW},
        R{C::CROWDED, Z::BORDER, P::LOW},
        R{C::FULL, Z::CITY, P::NONE},
        R{C::FULL, Z::CITY_BORDER, P::NONE},
        R{C::FULL, Z::BORDER, P::NONE},
    };
    return firstMatch(rules, crowding, zone);
}

} // namespace currentGame::ai::tactic::inference
