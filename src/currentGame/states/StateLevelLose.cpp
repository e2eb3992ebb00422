/*
 * Settles the campaign side of a battle the player's side lost. The base class holds the battle's
 * data; applyOutcome hands the province over when the attacker won and otherwise leaves its owner.
 */
#include "currentGame/states/StateLevelLose.h"

#include "currentGame/provinces/ProvincesManager.h"

namespace currentGame::states {

StateLevelLose::StateLevelLose(Member* attacker, Member* defender, Member* winner, std::string provinceId,
                               std::vector<mapElements::units::Unit*> destroyedUnits)
    : StateLevelFinished(LAYOUT, attacker, defender, winner, std::move(provinceId),
                         std::move(destroyedUnits)) {}

void StateLevelLose::applyOutcome() {
    if (attackerWon())
        provinces::ProvincesManager::get_instance().assignProvince(_attacker, _provinceId, true);
}

} // namespace currentGame::states
