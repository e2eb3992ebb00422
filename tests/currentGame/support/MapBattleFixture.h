#pragma once

// A battle fixture for loading written maps: "player1" (Kingdom, blue) against "cpu1" (Horde, red),
// the battle registry listening on a fresh bus, an element layer and a temporary maps folder. The
// test loads its unit table in its own SetUp and keeps what it loads in `map` or `level`; the map's
// units leave their cells before the cells go.

#include "BattleFixture.h"
#include "MapFileFixture.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/TiledHexagonalMap.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/tacticBattle/TacticBattleController.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"

#include <memory>

namespace testsupport {

class MapBattleFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        addMember("player1", "Kingdom", "blue");
        addMember("cpu1", "Horde", "red");
        model = std::make_unique<currentGame::tacticBattle::TacticBattleModel>();
        controller = std::make_unique<currentGame::tacticBattle::TacticBattleController>(model.get());
    }
    void TearDown() override {
        dropMap();
        controller.reset();
        model.reset();
        layer.reset();
        BattleFixture::TearDown();
    }
    void dropMap() {
        for (const auto& unit : model->get_allUnits())
            unit->destroy();
        // Units a test placed by hand stand on the map's cells too; they leave them before the
        // cells go (destroying again later is harmless).
        for (const auto& unit : units)
            unit->destroy();
        map.reset();
        level.reset();
    }

    MapFolder folder;
    std::shared_ptr<currentGame::mapElements::MapElementsContainer> layer =
        std::make_shared<currentGame::mapElements::MapElementsContainer>();
    std::unique_ptr<currentGame::tacticBattle::TacticBattleModel> model;
    std::unique_ptr<currentGame::tacticBattle::TacticBattleController> controller;
    std::unique_ptr<currentGame::map::TiledHexagonalMap> map;
    std::shared_ptr<currentGame::map::LevelMap> level;
};

} // namespace testsupport
