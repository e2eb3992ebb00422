/*
 * Nothing here runs in real time: a test calls start() to build a run, then frame() or runUntil()
 * to move the clock, the tweens and the state manager on together. The data folder is kept between
 * runs while the singletons are reset, so a second start() has to work from what the first one
 * saved. record() hands out the live record and stored() a separate copy read from the store,
 * which lets a test tell a change in memory from a saved one.
 */
#pragma once

// The start-up path on the shipped assets: a state manager over a bare root, a hand-driven clock
// and a saved game in a temporary folder. `restart` starts a new run over the same saved game.

#include "app/Singletons.h"
#include "app/StateBoot.h"
#include "app/StateInitScenario.h"
#include "currentGame/config/CampaignTables.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/states/StateStrategicBackground.h"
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
#include "zentho/statelib/StateManager.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class StartupFixture : public ::testing::Test {
protected:
    // The folder, clock and random source are in place before the singletons are reset, so
    // anything built from then on finds them. The fixed seed repeats the same random draws in each
    // test.
    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        clock = std::make_shared<platform::ManualClock>(1'700'000'000.0, 0.0);
        platform::Services::setClock(clock);
        platform::Services::setRandom(std::make_shared<platform::SeededRandom>(3));
        resetAll();
    }

    // The manager goes before the root because it was given only a raw pointer to it. The map
    // screen and battle builder are static hooks that outlast a test; a builder may capture a
    // test's locals by reference, so it must not stay set.
    void TearDown() override {
        manager.reset();
        root.reset();
        resetAll();
        currentGame::states::StateStrategicBackground::setMapScreen({});
        app::StateInitScenario::setBattleBuilder({});
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }

    static void resetAll() { app::resetSingletons(); }

    // Empties the data folder, as a new installation has it, once the last save is on disk.
    void clearDataFolder() {
        // A save still being written could otherwise put a file back into the folder after it was
        // emptied.
        zentho::gamestate::GameStateManager::finishSaves();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
    }

    // A new run of the program over the saved game of the folder.
    void start() {
        manager.reset();
        root.reset();
        resetAll();
        pages.clear();
        auto& analytics = zentho::facades::AnalyticsFacade::get_instance();
        analytics.init("test", "test");
        // Set before the first state starts, so that `pages` begins with the run's first page
        // view; tests look at pages.front().
        analytics.setClient([this](const std::string& page) { pages.push_back(page); });
        root = std::make_shared<platform::Sprite>();
        manager = std::make_unique<zentho::statelib::StateManager>(root.get());
        manager->init(std::make_shared<app::StateBoot>(),
                      std::make_shared<currentGame::gamestate::GameState>(), false);
        currentGame::tutorial::TutorialManager::get_instance().init(root);
    }

    // One step of a sixtieth of a second, given to the clock in milliseconds and to the tweens in
    // seconds. The manager updates last, so the states see the new time.
    void frame() {
        clock->advanceMs(1000.0 / 60);
        platform::Tweener::instance().advanceTime(1.0 / 60);
        manager->update();
    }

    // Runs frames until the named state is current; false after `limit` frames.
    bool runUntil(const std::string& stateName, int limit = 240) {
        // The state is looked at before each frame, so one that is already current costs no frame.
        // With a limit of 2 the looks come before the first and the second frame, which allows a
        // single frame for the change.
        for (int i = 0; i < limit; ++i) {
            if (manager->currentState() && manager->currentState()->get_name() == stateName) return true;
            frame();
        }
        return false;
    }

    std::shared_ptr<currentGame::gamestate::GameState> record() const {
        return zentho::gamestate::GameStateManager::get_instance()
            .get_gameStateAs<currentGame::gamestate::GameState>();
    }
    // The record as the store holds it now.
    currentGame::gamestate::GameState stored() const {
        // With nothing in the store the copy keeps the values of a newly made record.
        currentGame::gamestate::GameState copy;
        if (auto payload = zentho::gamestate::GameStateManager::get_instance().store().load())
            copy.fromObject(*payload);
        return copy;
    }
    bool sawPage(const std::string& page) const {
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    }
    long countPages(const std::string& page) const { return std::count(pages.begin(), pages.end(), page); }

    TempDir dir;
    std::shared_ptr<platform::ManualClock> clock;
    std::shared_ptr<platform::Sprite> root;
    // Declared after `root`, so it is also destroyed before it.
    std::unique_ptr<zentho::statelib::StateManager> manager;
    std::vector<std::string> pages;
};

} // namespace testsupport
