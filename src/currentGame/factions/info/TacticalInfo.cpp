/*
 * Keeps one member's books during a battle and answers from them whether it can deploy, how its
 * objectives stand and how well it fought. Units and buildings are borrowed pointers, while the
 * objectives and the battle director are owned. A unit enters the list of present units when added
 * or deployed and leaves it when withdrawn or destroyed; a destroyed unit stays among the deployed
 * ones, which the efficiency figure relies on.
 */
#include "currentGame/factions/info/TacticalInfo.h"

#include "currentGame/ai/tactic/AIDirector.h"
#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/TacticBattleFacts.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"

#include <algorithm>

namespace currentGame::factions {

namespace {
// Erases the first match and keeps the order of the rest; the result tells whether the item was
// there.
template <class T> bool removeOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
} // namespace

TacticalInfo::TacticalInfo(FactionMember* member, bool faceLeft, const std::string& aiType)
    : faceLeft(faceLeft), _parent(member) {
    // Any other type leaves aiDirector null, so code using it has to test it first, as destroy()
    // does.
    if (aiType == "simple")
        aiDirector = std::make_unique<ai::tactic::AIDirector>(member);
    else if (aiType == "tutorial")
        aiDirector = std::make_unique<ai::tactic::BaseAIDirector>(member);
}

// Defaulted here because the header only forward-declares the objective and director classes it
// has to delete.
TacticalInfo::~TacticalInfo() = default;

void TacticalInfo::addUnit(Unit* unit) {
    if (!unit) return;
    if (_parent) unit->skin(_parent->color, _parent->avatar, faceLeft);
    _units.push_back(unit);
}

void TacticalInfo::deployUnit(Unit* unit) {
    if (!unit) return;
    addUnit(unit);
    unit->deployed = true;
    unit->canWithdraw = true;
    _deployedUnits.push_back(unit);
    auto it = deployableUnits.find(unit->id);
    if (it != deployableUnits.end()) {
        // A count of 2 becomes 1; at 1 the entry is erased, so used-up kinds do not linger in the
        // map.
        if (it.value() - 1 <= 0)
            deployableUnits.erase(it);
        else
            it.value() -= 1;
    }
    deployPoints -= 1;
}

// Gives back what deployUnit() took, one unit of the kind and one point. A kind whose entry was
// erased returns with a count of 1, at the end of the map's order.
void TacticalInfo::withdrawUnit(Unit* unit) {
    if (!unit) return;
    removeOne(_units, unit);
    removeOne(_deployedUnits, unit);
    auto it = deployableUnits.find(unit->id);
    if (it == deployableUnits.end())
        deployableUnits[unit->id] = 1;
    else
        it.value() += 1;
    deployPoints += 1;
}

void TacticalInfo::destroyUnit(Unit* unit, bool keepObject) {
    // A unit no longer in the list is ignored, so a second call cannot count the same loss twice.
    if (!unit || !removeOne(_units, unit)) return;
    _lostUnits.push_back(unit);
    // With keepObject the unit leaves the books only. Either way its pointer stays in _lostUnits.
    if (!keepObject) unit->destroy();
}

void TacticalInfo::addBuilding(Building* building) {
    // A building is listed once at most, because the length of the list enters the battle
    // efficiency.
    if (building && std::find(_buildings.begin(), _buildings.end(), building) == _buildings.end())
        _buildings.push_back(building);
}

void TacticalInfo::removeBuilding(Building* building) {
    removeOne(_buildings, building);
}

void TacticalInfo::addObjective(std::unique_ptr<IObjective> objective) {
    if (!objective) return;
    // Set from the member's id, not from a pointer; it is empty when there is no member.
    objective->owner = _parent ? _parent->id : std::string();
    _objectives.push_back(std::move(objective));
}

bool TacticalInfo::get_canDeployUnits() const {
    // Points alone are not enough: some kind must also have a positive count left.
    if (deployPoints <= 0) return false;
    for (const auto& [kind, count] : deployableUnits)
        if (count > 0) return true;
    return false;
}

bool TacticalInfo::hasFailedAnyObjective() const {
    return std::any_of(_objectives.begin(), _objectives.end(), [](const auto& o) { return o->isFailed(); });
}

bool TacticalInfo::hasCompletedAllObjectives() const {
    // std::all_of is true for an empty list, so a member without objectives counts as having
    // completed them.
    return std::all_of(_objectives.begin(), _objectives.end(),
                       [](const auto& o) { return o->isCompleted() && !o->isFailed(); });
}

double TacticalInfo::getBattleEfficiency(int buildingsInBattle) const {
    // Holding 2 of 4 buildings with 1 unit lost, 3 deployed and 2 kills gives 2/4 + 1/5 + 2/4 =
    // 1.2. The added 1 keeps the last two divisors above zero when nothing was deployed, lost or
    // killed.
    const double h = static_cast<double>(_buildings.size());
    const double l = static_cast<double>(_lostUnits.size());
    const double d = static_cast<double>(_deployedUnits.size());
    const double k = static_cast<double>(_destroyedUnits.size());
    // A battle without buildings gives 0 / 0: not a number, which compares false everywhere.
    return h / static_cast<double>(buildingsInBattle) + l / (d + l + 1) + k / (l + k + 1);
}

double TacticalInfo::getBattleEfficiency() const {
    const auto* facts = tacticBattle::TacticBattleFacts::current();
    return getBattleEfficiency(facts ? facts->buildingsCount() : 0);
}

void TacticalInfo::destroy() {
    // The director is shut down while the member and the lists are still in place. The units and
    // buildings themselves are not destroyed here, only forgotten.
    if (aiDirector) aiDirector->destroy();
    aiDirector.reset();
    _parent = nullptr;
    _units.clear();
    _objectives.clear();
    _lostUnits.clear();
    _destroyedUnits.clear();
    _deployedUnits.clear();
    _buildings.clear();
    deployableUnits.clear();
}

} // namespace currentGame::factions
