/*
 * Forwards look-ups to the current battle model through one shared instance, answering null or 0
 * while no model is set.
 */
#include "currentGame/tacticBattle/TacticBattleHelper.h"

namespace currentGame::tacticBattle {

TacticBattleHelper& TacticBattleHelper::get_instance() {
    static TacticBattleHelper instance;
    return instance;
}

// Forgets the model without deleting it; the model's destructor then finds no match and leaves the
// helper alone.
void TacticBattleHelper::reset() {
    get_instance().tacticBattleModel = nullptr;
}

TacticBattleModel::UnitPtr TacticBattleHelper::getUnitByName(const std::string& name) const {
    return tacticBattleModel ? tacticBattleModel->getUnitByName(name) : nullptr;
}

TacticBattleModel::BuildingPtr TacticBattleHelper::getBuildingByName(const std::string& name) const {
    return tacticBattleModel ? tacticBattleModel->getBuildingByName(name) : nullptr;
}

int TacticBattleHelper::getBuildingsCount() const {
    return tacticBattleModel ? static_cast<int>(tacticBattleModel->get_allBuildings().size()) : 0;
}

} // namespace currentGame::tacticBattle
