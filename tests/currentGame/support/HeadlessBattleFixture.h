#pragma once

// A battle on a shipped map played headless (currentGame::states::HeadlessBattle), over a saved
// game in a temporary folder; every singleton the battle touches starts and ends clean.

#include "../../support/TempDir.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/states/HeadlessBattle.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/RecordRegistry.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "platform/text/BitmapFont.h"
#include "platform/tween/Tweener.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/statelib/State.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class HeadlessBattleFixture : public ::testing::Test {
protected:
    using HeadlessBattle = currentGame::states::HeadlessBattle;

    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        resetAll();
    }
    void TearDown() override {
        battle.reset();
        resetAll();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }

    static void resetAll() {
        using namespace currentGame;
        factions::FactionsManager::get_instance().destroy();
        factions::FactionsManager::reset();
        provinces::ProvincesManager::reset();
        scenarios::Scenario::reset();
        idle::buildings::IdleFactory::reset();
        idle::buildings::IdleInfrastructure::reset();
        idle::resources::IdleProduct::reset();
        idle::resources::IdleResource::reset();
        idle::resources::IdleStrategicResource::reset();
        mapElements::units::UnitFactory::reset();
        config::ScenariosConfig::reset();
        config::UnitsConfig::reset();
        config::IdleResourcesConfig::reset();
        events::MainEventDispatcher::reset();
        tutorial::TutorialManager::reset();
        settings::StaticSettings::reset();
        turns::TurnManager::reset();
        tacticBattle::TacticBattleHelper::reset();
        platform::Tweener::reset();
        platform::RecordRegistry::reset();
        platform::FontRegistry::reset();
        zentho::facades::AnalyticsFacade::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::media::GameAssetsManager::reset();
        zentho::skeletal::factorys::ArmatureManager::reset();
        zentho::controller::LayoutController::uiBuilder.reset();
        zentho::statelib::State::resetPause();
    }

    // The player attacks the province's holder; both bring the armies given.
    HeadlessBattle& open(HeadlessBattle::Setup setup) {
        battle = std::make_unique<HeadlessBattle>(std::move(setup));
        return *battle;
    }

    TempDir dir;
    std::unique_ptr<HeadlessBattle> battle;
};

} // namespace testsupport
