/*
 * Stores the battle's units and buildings as shared pointers in two lists and searches them by
 * identity or by objective name. Null pointers are refused on entry, so the searches can
 * dereference each element untested. Construction and destruction also set and clear the helper's
 * current model.
 */
#include "currentGame/tacticBattle/TacticBattleModel.h"

#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"

#include <algorithm>

namespace currentGame::tacticBattle {

namespace {
// Scans in insertion order, so of two elements with the same name the one added earlier wins.
template <class List> typename List::value_type firstNamed(const List& list, const std::string& name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->objectiveName == name; });
    return it == list.end() ? nullptr : *it;
}
} // namespace

TacticBattleModel::TacticBattleModel() {
    TacticBattleHelper::get_instance().tacticBattleModel = this;
}

TacticBattleModel::~TacticBattleModel() {
    auto& helper = TacticBattleHelper::get_instance();
    // The test matters when a new model is built before the old one goes: the helper then points
    // to the new one, which the old destructor must not clear.
    if (helper.tacticBattleModel == this) helper.tacticBattleModel = nullptr;
}

void TacticBattleModel::addUnit(UnitPtr unit) {
    if (unit) _allUnits.push_back(std::move(unit));
}

void TacticBattleModel::addBuilding(BuildingPtr building) {
    if (building) _allBuildings.push_back(std::move(building));
}

// Compares addresses only and never dereferences `unit`. Erasing may release the last reference,
// so a caller that goes on using the unit must hold its own.
void TacticBattleModel::removeUnit(const mapElements::units::Unit* unit) {
    auto it =
        std::find_if(_allUnits.begin(), _allUnits.end(), [&](const UnitPtr& u) { return u.get() == unit; });
    if (it != _allUnits.end()) _allUnits.erase(it);
}

std::vector<std::shared_ptr<mapElements::MapElement>> TacticBattleModel::getAllMapElements() const {
    std::vector<std::shared_ptr<mapElements::MapElement>> out(_allUnits.begin(), _allUnits.end());
    out.insert(out.end(), _allBuildings.begin(), _allBuildings.end());
    return out;
}

TacticBattleModel::UnitPtr TacticBattleModel::getUnitByName(const std::string& name) const {
    return firstNamed(_allUnits, name);
}

TacticBattleModel::BuildingPtr TacticBattleModel::getBuildingByName(const std::string& name) const {
    return firstNamed(_allBuildings, name);
}

} // namespace currentGame::tacticBattle
