#pragma once

#include "currentGame/states/StateLevelFinished.h"

namespace currentGame::states {

// The victory dialog, opened when a human member has won. An attacker's win pays the loot and
// takes the province.
class StateLevelWon : public StateLevelFinished {
public:
    static constexpr const char* LAYOUT = "screens/layouts/StateLevelWon.json";
    static constexpr double LOOT_BASE = 90;
    static constexpr double LOOT_RANGE = 270;

    StateLevelWon(Member* attacker, Member* defender, Member* winner, std::string provinceId,
                  std::vector<mapElements::units::Unit*> destroyedUnits = {});

    double get_loot() const { return _loot; }
    // The province's strategic resources the winner had none of before taking it.
    const std::vector<std::string>& get_newResources() const { return _newResources; }

protected:
    void applyOutcome() override;

private:
    double _loot = 0;
    std::vector<std::string> _newResources;
};

} // namespace currentGame::states
