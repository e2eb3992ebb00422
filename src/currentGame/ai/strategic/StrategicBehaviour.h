#pragma once

#include "currentGame/types/AttackProbability.h"
#include "currentGame/types/ProvinceResourceStatus.h"
#include "currentGame/types/WinProbability.h"

#include <optional>
#include <string>

namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::ai::strategic {

// The invasion rule table: how strongly to push for a province.
class InvasionInferenceEngine {
public:
    static types::AttackProbability processRule(types::WinProbability win,
                                                types::ProvinceResourceStatus status);
};

// One draw per call; true means "attack here".
class InvasionStrategies {
public:
    static bool none() { return false; }
    static bool low();
    static bool normal();
    static bool high();
    static bool forProbability(types::AttackProbability probability);
};

// The target choice of one attack check of a computer member.
class StrategicBehaviour {
public:
    explicit StrategicBehaviour(factions::FactionMember* owner) : _owner(owner) {}

    std::optional<std::string> selectProvinceToInvade() const;
    types::WinProbability getWinProbability(const std::string& provinceId) const;
    types::ProvinceResourceStatus getProvinceResourceStatus(const std::string& provinceId) const;

private:
    factions::FactionMember* _owner;
};

} // namespace currentGame::ai::strategic
