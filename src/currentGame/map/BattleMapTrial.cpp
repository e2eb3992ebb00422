/*
 * Runs a battle on a map without a screen, around two shared singletons: the event dispatcher and
 * the factions registry. loadMembers replaces the registry's content, so it comes before load,
 * which builds on the members found there. The destructor leaves those members in place but resets
 * their battle state.
 */
#include "currentGame/map/BattleMapTrial.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/config/ShippedTables.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/Faction.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::map {

void BattleMapTrial::loadMembers(const std::string& scenarioId, const std::string& localPath) {
    namespace cells = config::cells;
    auto& factions = factions::FactionsManager::get_instance();
    factions.destroy();
    factions::FactionsManager::reset();
    // Fetched again because the instance behind the earlier reference has been reset.
    auto& fresh = factions::FactionsManager::get_instance();
    for (const auto& [id, row] : config::ShippedTables::readRows(localPath + "/Factions.csv"))
        fresh.addFaction(std::make_unique<factions::Faction>(id, cells::text(row, "ICON")));
    // Factions go in first, since each member is added to the one its FACTION column names.
    for (const auto& [id, row] : config::ShippedTables::readRows(localPath + "/Faction Members.csv"))
        fresh.addMemberToFaction(std::make_unique<factions::FactionMember>(row, scenarioId),
                                 cells::text(row, "FACTION"));
    fresh.resetTacticalInfo();
}

BattleMapTrial::BattleMapTrial() {
    // Reset before the model and controller are built, so they start on the new bus.
    events::MainEventDispatcher::reset();
    _model = std::make_unique<tacticBattle::TacticBattleModel>();
    _controller = std::make_unique<tacticBattle::TacticBattleController>(_model.get());
    _elements = std::make_shared<mapElements::MapElementsContainer>();
    _levelMap = std::make_shared<LevelMap>();
}

BattleMapTrial::~BattleMapTrial() {
    // Units leave their cells while the map lives; the members get battle states that list nothing.
    for (const auto& unit : _model->get_allUnits())
        unit->destroy();
    factions::FactionsManager::get_instance().resetTacticalInfo();
    // The controller was given a bare pointer to the model, so it goes first.
    _controller.reset();
    _elements->removeChildren();
}

bool BattleMapTrial::load(const std::string& mapPath, const std::string& provinceOwnerId) {
    // On failure the model is never given the map.
    if (!_levelMap->init(_elements, mapPath, provinceOwnerId)) return false;
    _model->init(_levelMap.get());
    return true;
}

} // namespace currentGame::map
