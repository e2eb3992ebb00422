/*
 * Settles a battle won by its attacker in three steps: the province's resources are compared with
 * the winner's stock, the loot is paid, and the province changes hands last.
 */
#include "currentGame/states/StateLevelWon.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Services.h"

namespace currentGame::states {

StateLevelWon::StateLevelWon(Member* attacker, Member* defender, Member* winner, std::string provinceId,
                             std::vector<mapElements::units::Unit*> destroyedUnits)
    : StateLevelFinished(LAYOUT, attacker, defender, winner, std::move(provinceId),
                         std::move(destroyedUnits)) {}

void StateLevelWon::applyOutcome() {
    // A defender's win, or one of a member that joined the battle later, changes nothing.
    if (!attackerWon() || !_winner->strategicInfo) return;
    auto& provinces = provinces::ProvincesManager::get_instance();
    auto& info = *_winner->strategicInfo;
    if (const auto* province = provinces.getProvinceById(_provinceId)) {
        const auto& owned = info.get_strategicResources();
        for (const auto& [id, count] : province->get_strategicResources()) {
            // A resource listed with a count of zero is as new to the winner as one with no entry.
            auto it = owned.find(id);
            if (it == owned.end() || it->second == 0) _newResources.push_back(id);
        }
    }
    if (auto& engine = info.idleEngine) {
        // A rate of 10 and a draw of 0.5 give 10 * (90 + 270 * 0.5) = 2250.
        _loot = engine->globalNetIncomeRate * (LOOT_BASE + LOOT_RANGE * platform::Services::random().next());
        engine->set_money(engine->get_money() + _loot);
    }
    provinces.assignProvince(_attacker, _provinceId, true);
}

} // namespace currentGame::states
