#pragma once

#include "zentho/config/RowMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::factions {

class StrategicInfo;
class TacticalInfo;

// One side of the campaign, human or computer, with its campaign state and its battle state.
class FactionMember {
public:
    static const std::array<std::string, 8> COLORS;

    FactionMember(const zentho::config::RowMap& row, const std::string& scenarioId);
    ~FactionMember();
    FactionMember(const FactionMember&) = delete;
    FactionMember& operator=(const FactionMember&) = delete;

    // A fresh battle state; the previous one is dropped.
    void resetTacticalInfo();
    bool get_isTutorial() const { return id == "tutorialPlayer"; }
    bool canDeployIn(const std::string& zone) const;
    std::vector<std::string> getRandomAvailableUnits(int count, bool weightByRating = true,
                                                     bool pureRandom = false) const;
    void destroy();
    const std::string& get_aiType() const { return _aiType; }

    std::string id;
    std::string name;
    std::string color;
    std::int32_t icolor = 0;
    std::string avatar;
    bool cpuControlled = false;
    bool isPrimaryPlayer = false;
    std::unique_ptr<TacticalInfo> tacticalInfo;
    std::unique_ptr<StrategicInfo> strategicInfo;

private:
    std::string _aiType;
};

} // namespace currentGame::factions
