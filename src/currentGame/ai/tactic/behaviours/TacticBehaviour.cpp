/*
 * Places new units for one member by combining three cell lists, a rule table and random draws.
 * The border list is fixed at construction, while the building cells and their neighbours are
 * rebuilt at the start of each deployUnits call. Every round of that call picks a cell, then a
 * unit kind, then tries to create the unit there, and the first step that yields nothing ends the
 * loop. Calling chooseCenterToDeploy alone works on the building lists as they were last
 * refreshed, which are empty before the first refresh.
 */
#include "currentGame/ai/tactic/behaviours/TacticBehaviour.h"

#include "currentGame/ai/tactic/behaviours/deploy/DeployBehaviour.h"
#include "currentGame/ai/tactic/behaviours/deploy/DeployStrategies.h"
#include "currentGame/ai/tactic/inference/DeployInferenceEngine.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "platform/Services.h"
#include "zentho/utils/RandomHelper.h"

#include <algorithm>
#include <cmath>

namespace currentGame::ai::tactic::behaviours {

using deploy::DeployBehaviour;
using deploy::DeployStrategies;
using types::DeployProbability;
using types::DeployZoneOccupationStatus;
using types::DeployZoneType;

namespace {

bool listed(const std::vector<graph::Center*>& cells, const graph::Center* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// NONE leaves the switch and reaches the last return, so a strategy always comes back and the
// caller never has to test for a null one.
DeployBehaviour::Strategy drawFor(DeployProbability probability) {
    switch (probability) {
    case DeployProbability::LOW:
        return &DeployStrategies::low;
    case DeployProbability::NORMAL:
        return &DeployStrategies::normal;
    case DeployProbability::HIGH:
        return &DeployStrategies::high;
    case DeployProbability::NONE:
        break;
    }
    return &DeployStrategies::none;
}

} // namespace

TacticBehaviour::TacticBehaviour(factions::FactionMember& member, tacticBattle::TacticBattleModel& model)
    : _owner(&member), _levelMap(model.get_levelMap()) {
    const auto* map = _levelMap ? _levelMap->get_map() : nullptr;
    if (map)
        for (Center* cell : map->centers) {
            if (!cell->deployZone) continue;
            if (member.strategicInfo && member.strategicInfo->ownsProvince(*cell->deployZone))
                _borderDeployZone.push_back(cell);
            if (*cell->deployZone == member.id) _borderDeployZone.push_back(cell);
        }
    // The order matters because chooseCenterToDeploy takes the first cell whose draw succeeds;
    // without the shuffle, border cells early in the map's list would be favoured in every battle.
    // The set holds the same cells for quick membership tests.
    zentho::utils::RandomHelper::shuffle(_borderDeployZone);
    _border.insert(_borderDeployZone.begin(), _borderDeployZone.end());
}

bool TacticBehaviour::canDeployUnits() const {
    return _owner->tacticalInfo && _owner->tacticalInfo->get_canDeployUnits();
}

// Cleared before the check on the tactical info, so a member without it ends with empty lists and
// not with stale ones. Neighbours are added per building without removing repeats: a cell next to
// two buildings is listed twice and gets two draws in a pass.
void TacticBehaviour::refreshCityDeployZones() {
    _cityDeployZone.clear();
    _cityNeighborDeployZone.clear();
    if (!_owner->tacticalInfo) return;
    for (const auto* building : _owner->tacticalInfo->get_buildings()) {
        Center* cell = building ? building->get_positionNode() : nullptr;
        if (!cell) continue;
        _cityDeployZone.push_back(cell);
        _cityNeighborDeployZone.insert(_cityNeighborDeployZone.end(), cell->neighbors.begin(),
                                       cell->neighbors.end());
    }
}

// The tests run from the most specific zone down: a building's cell that also lies on the border
// counts as CITY. CITY_BORDER is simply what remains, so the answer only makes sense for cells
// taken from the three lists.
DeployZoneType TacticBehaviour::getDeployZoneType(const Center* cell) const {
    if (listed(_cityDeployZone, cell)) return DeployZoneType::CITY;
    if (_border.contains(cell)) return DeployZoneType::BORDER;
    return DeployZoneType::CITY_BORDER;
}

// Counts the neighbours whose content is not an enemy's; enemy neighbours do not add to the
// crowding. With four occupied neighbours, one of them hostile, the count is 3 and the cell is
// CROWDED; with two hostile it is 2, still UNCROWDED.
DeployZoneOccupationStatus TacticBehaviour::getDeployZoneOccupationStatus(const Center* cell) const {
    auto& factions = factions::FactionsManager::get_instance();
    int friends = 0;
    for (const auto* n : cell->neighbors)
        if (n->content && !factions.areEnemies(_owner->id, n->content->get_owner().value_or(""))) ++friends;
    if (friends == 0) return DeployZoneOccupationStatus::EMPTY;
    if (friends <= 2) return DeployZoneOccupationStatus::UNCROWDED;
    if (friends <= 4) return DeployZoneOccupationStatus::CROWDED;
    return DeployZoneOccupationStatus::FULL;
}

std::vector<TacticBehaviour::UnitPtr> TacticBehaviour::deployUnits() {
    refreshCityDeployZones();
    std::vector<UnitPtr> deployed;
    // Each deploy takes a point, so this many rounds are enough; a deploy that takes none cannot loop.
    const int rounds = _owner->tacticalInfo ? _owner->tacticalInfo->deployPoints : 0;
    for (int round = 0; round < rounds && canDeployUnits(); ++round) {
        Center* cell = chooseCenterToDeploy();
        if (!cell) break;
        // With no kind left to draw, deployUnit receives an empty optional and returns null, which
        // ends the loop like a refused cell.
        auto unit = deployUnit(chooseUnitToDeploy(), cell);
        // A refused cell would win the next choice again (a HIGH cell always does).
        if (!unit) break;
        deployed.push_back(std::move(unit));
    }
    return deployed;
}

// Candidates stand in list order: building cells, their neighbours, then the border. Each pass
// asks them in that order and the first success wins, so earlier cells have the advantage. After
// MAX_PASSES passes without a success the result is null even though free cells exist, and
// deployUnits then stops for this call.
graph::Center* TacticBehaviour::chooseCenterToDeploy() const {
    std::vector<DeployBehaviour> candidates;
    for (const auto* list : {&_cityDeployZone, &_cityNeighborDeployZone, &_borderDeployZone})
        for (Center* cell : *list) {
            if (cell->content) continue;
            DeployBehaviour candidate(cell);
            const auto probability = inference::DeployInferenceEngine::processRule(
                getDeployZoneType(cell), getDeployZoneOccupationStatus(cell));
            // A zone and crowding pair without a rule is treated as NONE.
            candidate.setStrategy(drawFor(probability.value_or(DeployProbability::NONE)));
            candidates.push_back(candidate);
        }
    if (candidates.empty()) return nullptr;
    for (int pass = 0; pass < MAX_PASSES; ++pass)
        for (const auto& candidate : candidates)
            if (candidate.shouldDeployHere()) return candidate.get_cell();
    return nullptr;
}

std::optional<std::string> TacticBehaviour::chooseUnitToDeploy() const {
    if (!_owner->tacticalInfo) return std::nullopt;
    const auto& kinds = _owner->tacticalInfo->deployableUnits;
    if (kinds.empty()) return std::nullopt;
    const double n = static_cast<double>(kinds.size());
    // Gives each kind an equal share of the range. With 3 kinds and a random number between 0 and
    // 1, the draw runs from -0.4999 to 2.4999; adding 0.5 and flooring gives 0, 1 or 2. The
    // margins keep the sum above zero, which the conversion to an unsigned index needs.
    const double draw = -0.4999 + platform::Services::random().next() * (n - 0.0002);
    const auto k = static_cast<std::size_t>(std::floor(draw + 0.5));
    return (kinds.begin() + static_cast<std::ptrdiff_t>(std::min(k, kinds.size() - 1)))->first;
}

TacticBehaviour::UnitPtr TacticBehaviour::deployUnit(const std::optional<std::string>& kind, Center* cell) {
    using mapElements::units::UnitFactory;
    if (!kind || !cell || !_owner->canDeployIn(cell->deployZone.value_or(""))) return nullptr;
    // The checks use the prototype, so a refusal happens before any unit has been created.
    const auto* prototype = UnitFactory::get_instance().getPrototypeFor(*kind);
    if (!prototype || !prototype->canDeployIn(cell)) return nullptr;
    auto unit = UnitFactory::get_instance().createUnitById(*kind);
    if (!unit) return nullptr;
    unit->set_positionNode(cell);
    unit->set_owner(_owner->id);
    mapElements::units::events::UnitEvent deployed(mapElements::units::events::UnitEvent::EVENT_DEPLOY_UNIT,
                                                   unit.get());
    // Sent after the cell and the owner are set, so that listeners receive a unit that already has
    // both.
    events::MainEventDispatcher::get_instance().dispatchEvent(deployed);
    return unit;
}

} // namespace currentGame::ai::tactic::behaviours
