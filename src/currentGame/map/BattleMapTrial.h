#pragma once

#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/tacticBattle/TacticBattleController.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"

#include <memory>
#include <string>

namespace currentGame::map {

// A battle on a map without its screen, for checks, pictures and benchmarks: a fresh event bus with
// the battle registry listening first, an element layer, and the map loaded through LevelMap as
// the battle screen loads it. The members come from the factions registry as it stands.
class BattleMapTrial {
public:
    // The factions and members of a scenario folder's tables, each with a fresh battle state. The
    // unit table must be loaded for the units the maps place.
    static void loadMembers(const std::string& scenarioId, const std::string& localPath);

    BattleMapTrial();
    ~BattleMapTrial();
    BattleMapTrial(const BattleMapTrial&) = delete;
    BattleMapTrial& operator=(const BattleMapTrial&) = delete;

    // False when the map cannot be used (traced; the reason in levelMap().get_loadError()).
    bool load(const std::string& mapPath, const std::string& provinceOwnerId);

    LevelMap& levelMap() { return *_levelMap; }
    const std::shared_ptr<LevelMap>& levelMapPtr() const { return _levelMap; }
    mapElements::MapElementsContainer& elements() { return *_elements; }
    const std::shared_ptr<mapElements::MapElementsContainer>& elementsPtr() const { return _elements; }
    tacticBattle::TacticBattleModel& model() { return *_model; }
    tacticBattle::TacticBattleController& controller() { return *_controller; }

private:
    std::unique_ptr<tacticBattle::TacticBattleModel> _model;
    std::unique_ptr<tacticBattle::TacticBattleController> _controller;
    std::shared_ptr<mapElements::MapElementsContainer> _elements;
    std::shared_ptr<LevelMap> _levelMap;
};

} // namespace currentGame::map
