#pragma once

#include "currentGame/states/StateLevelFinished.h"

namespace currentGame::states {

// The defeat dialog, opened when a computer member has won. An attacker's win takes the province.
class StateLevelLose : public StateLevelFinished {
public:
    static constexpr const char* LAYOUT = "screens/layouts/StateLevelLose.json";

    StateLevelLose(Member* attacker, Member* defender, Member* winner, std::string provinceId,
                   std::vector<mapElements::units::Unit*> destroyedUnits = {});

protected:
    void applyOutcome() override;
};

} // namespace currentGame::states
