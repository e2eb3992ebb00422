/*
 * Drives the boot state directly, with no state manager, to check that its init loads the stored
 * record back into the registered object and sets the end of its wait on the program clock.
 */
#include "app/StateBoot.h"
#include "../support/TempDir.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

using zentho::gamestate::GameStateManager;
using zentho::statelib::State;

TEST(StateBoot, ReReadsTheSavedGameAndWaitsOneSecond) {
    testsupport::TempDir dir;
    platform::UserDataDir::setOverride(dir.path());
    auto clock = std::make_shared<platform::ManualClock>(1'700'000'000.0, 250.0);
    platform::Services::setClock(clock);
    GameStateManager::resetInstance();
    auto record = std::make_shared<currentGame::gamestate::GameState>();
    GameStateManager::get_instance().init(record);
    record->set_playSessions(41); // changed in memory, never saved

    auto boot = std::make_shared<app::StateBoot>();
    boot->init(std::make_shared<platform::Sprite>());
    EXPECT_EQ(record->get_playSessions(), 0); // the stored value is back
    // The program clock stood at 250 ms during init, and one second more gives 1250.
    EXPECT_EQ(boot->waitUntilTime(), 1250);
    clock->setProgramMs(1250);
    // Reaching the time is not enough; the boot goes on only once it has passed.
    EXPECT_EQ(boot->update(), State::CONTINUE);

    GameStateManager::resetInstance();
    platform::Services::reset();
    platform::UserDataDir::clearOverride();
}
