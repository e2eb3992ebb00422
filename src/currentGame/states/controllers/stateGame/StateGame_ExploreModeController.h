#pragma once

#include "zentho/ui/SimpleLayoutController.h"

#include <vector>

namespace graph {
class Center;
}
namespace platform {
class DisplayObjectContainer;
}
namespace currentGame::map {
class IHexagonalGridSprite;
class LevelMap;
} // namespace currentGame::map
namespace currentGame::mapElements {
class MapElementsContainer;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::states::controllers::stateGame {

// The battle's explore panel. It loads its layout and is never shown: the panel has nothing to
// tell yet, so every operation leaves the screen as it is.
class StateGame_ExploreModeController : public zentho::ui::SimpleLayoutController {
public:
    using Center = graph::Center;
    using Unit = mapElements::units::Unit;
    static constexpr const char* LAYOUT = "screens/layouts/StateGame_ExploreModeController.json";

    StateGame_ExploreModeController() : SimpleLayoutController(LAYOUT) {}

    void updateUnitData(Center*, map::LevelMap*, map::IHexagonalGridSprite*) {}
    void updateTerrainData(Center*, map::LevelMap*, mapElements::MapElementsContainer*) {}
    void updateRange(Unit*, map::LevelMap*, map::IHexagonalGridSprite*) {}
    void updatePosition(Center*, map::IHexagonalGridSprite*) {}
    void updateAttackRange(Unit*, map::LevelMap*, map::IHexagonalGridSprite*) {}
    void update(Center*, map::LevelMap*, mapElements::MapElementsContainer*, map::IHexagonalGridSprite*) {}
    void populateUnitsList(const std::vector<Unit*>&, platform::DisplayObjectContainer*) {}
    void cleanUnitsLists() {}
    void cleanUnitList(platform::DisplayObjectContainer*) {}
};

} // namespace currentGame::states::controllers::stateGame
