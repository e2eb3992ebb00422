/*
 * Checks how the manager adds up the strengths of active power-ups per kind and drops the expired
 * ones. A power-up counts from the moment it is added, but its time only starts with consume(). At
 * its due time it leaves the summed strength at once, while it stays in the list until update()
 * sweeps it out. Manager and clock are process-wide, so the fixture resets both, and time moves
 * only when a test moves the manual clock.
 */
#include "currentGame/powerups/PowerUpManager.h"

#include "platform/Clock.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace currentGame::powerups;

namespace {

class PowerUpManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>(1000.0, 0.0);
        platform::Services::setClock(clock);
        PowerUpManager::reset();
    }
    void TearDown() override {
        PowerUpManager::reset();
        platform::Services::reset();
    }
    // The returned pointer shares ownership, so a test can still question a power-up after the
    // manager has dropped it. It is added unconsumed.
    std::shared_ptr<PowerUp> give(PowerUpType type, double seconds, double strength) {
        auto p = std::make_shared<PowerUp>(type, seconds, strength);
        manager().add(p);
        return p;
    }
    static PowerUpManager& manager() { return PowerUpManager::get_instance(); }
    std::shared_ptr<platform::ManualClock> clock;
};

} // namespace

TEST_F(PowerUpManagerTest, EveryKindStartsEmptyAndStrengthsAddUpPerKind) {
    for (auto type : currentGame::types::enumValues<PowerUpType>()) {
        EXPECT_TRUE(manager().get_activePowerups(type).empty());
        EXPECT_EQ(manager().getActiveStrength(type), 0);
    }
    give(PowerUpType::POWERUP_ATTACK, 30, 0.25);
    give(PowerUpType::POWERUP_ATTACK, 30, 0.5);
    give(PowerUpType::POWERUP_CRITICAL, 30, 2);
    // None of the three has been consumed, yet they count: 0.25 + 0.5 = 0.75. Consuming starts the
    // countdown, not the effect.
    EXPECT_DOUBLE_EQ(manager().getActiveStrength(PowerUpType::POWERUP_ATTACK), 0.75);
    EXPECT_DOUBLE_EQ(manager().getActiveStrength(PowerUpType::POWERUP_CRITICAL), 2);
    EXPECT_EQ(manager().getActiveStrength(PowerUpType::POWERUP_DEFENSE), 0);
    EXPECT_EQ(currentGame::types::enumName(PowerUpType::POWERUP_BUILD_TIME), "POWERUP_BUILD_TIME");
    EXPECT_EQ(currentGame::types::enumIndex(PowerUpType::POWERUP_CRITICAL), 3);
}

// A power-up never consumed is never due; a consumed one counts until its wall-clock due time,
// also when the program clock stood still meanwhile (a suspension), and the next sweep drops it.
TEST_F(PowerUpManagerTest, AConsumedPowerUpCountsUntilDueAndTheNextSweepDropsIt) {
    auto forever = give(PowerUpType::POWERUP_DEFENSE, 30, 1);
    auto timed = give(PowerUpType::POWERUP_DEFENSE, 30, 2);
    timed->consume();

    // At 29.9 of its 30 s the timed one is still in force, so the sweep keeps it and the sum is 1
    // + 2 = 3.
    clock->advanceMs(29'900);
    manager().update();
    EXPECT_DOUBLE_EQ(manager().getActiveStrength(PowerUpType::POWERUP_DEFENSE), 3);
    EXPECT_EQ(manager().get_activePowerups(PowerUpType::POWERUP_DEFENSE).size(), 2u);

    clock->setWallSeconds(clock->wallSeconds() + 0.1); // asleep: only the wall clock moved
    // 29.9 s and 0.1 s make the full 30: on reaching the due time it is no longer active.
    EXPECT_FALSE(timed->isActive());
    // The sum checks each power-up itself and does not rely on a sweep having run, so only the
    // strength of 1 remains.
    EXPECT_DOUBLE_EQ(manager().getActiveStrength(PowerUpType::POWERUP_DEFENSE), 1);
    EXPECT_EQ(manager().get_activePowerups(PowerUpType::POWERUP_DEFENSE).size(), 2u); // until the sweep

    manager().update();
    ASSERT_EQ(manager().get_activePowerups(PowerUpType::POWERUP_DEFENSE).size(), 1u);
    EXPECT_EQ(manager().get_activePowerups(PowerUpType::POWERUP_DEFENSE)[0], forever);
    // The sweep does more than take it off the list: the object, still held here, refuses to be
    // started again.
    timed->consume(); // destroyed: it cannot come back into force
    EXPECT_FALSE(timed->isActive());

    clock->setWallSeconds(clock->wallSeconds() + 10.0 * 365 * 24 * 3600);
    manager().update();
    // Ten years change nothing for a power-up that was never consumed.
    EXPECT_TRUE(forever->isActive());
    EXPECT_DOUBLE_EQ(manager().getActiveStrength(PowerUpType::POWERUP_DEFENSE), 1);
}

// Several power-ups of several kinds falling due together are all swept in one update.
TEST_F(PowerUpManagerTest, OneSweepDropsEveryExpiredPowerUpOfEveryKind) {
    // The two attack power-ups are neighbours in their list, so a sweep that skipped the entry
    // after a removed one would leave the second behind.
    for (auto type :
         {PowerUpType::POWERUP_ATTACK, PowerUpType::POWERUP_ATTACK, PowerUpType::POWERUP_BUILD_TIME})
        give(type, 5, 1)->consume();
    auto kept = give(PowerUpType::POWERUP_ATTACK, 60, 4);
    kept->consume();
    // The three 5 s power-ups reach their due time exactly, while the kept one still has 55 s to
    // run.
    clock->advanceMs(5'000);
    manager().update();
    ASSERT_EQ(manager().get_activePowerups(PowerUpType::POWERUP_ATTACK).size(), 1u);
    EXPECT_EQ(manager().get_activePowerups(PowerUpType::POWERUP_ATTACK)[0], kept);
    EXPECT_TRUE(manager().get_activePowerups(PowerUpType::POWERUP_BUILD_TIME).empty());
    EXPECT_DOUBLE_EQ(manager().getActiveStrength(PowerUpType::POWERUP_ATTACK), 4);
}
