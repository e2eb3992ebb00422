#pragma once

#include "currentGame/tacticBattle/TacticBattleModel.h"

namespace currentGame::tacticBattle {

// The process-wide handle on the current battle model, for code that holds no reference to the
// battle (objective targets, battle efficiency). Without a model every look-up finds nothing.
class TacticBattleHelper {
public:
    static TacticBattleHelper& get_instance();
    static void reset();

    TacticBattleModel::UnitPtr getUnitByName(const std::string& name) const;
    TacticBattleModel::BuildingPtr getBuildingByName(const std::string& name) const;
    int getBuildingsCount() const;

    // The last model constructed; cleared when that model goes.
    TacticBattleModel* tacticBattleModel = nullptr;
};

} // namespace currentGame::tacticBattle
