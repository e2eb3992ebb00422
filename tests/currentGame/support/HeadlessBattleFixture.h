#pragma once

// A battle on a shipped map played headless (currentGame::states::HeadlessBattle), over a saved
// game in a temporary folder; every singleton the battle touches starts and ends clean.

#include "../../support/TempDir.h"
#include "currentGame/states/HeadlessBattle.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

    static void resetAll() { HeadlessBattle::resetGame(); }

    // player1 attacks the province's holder; both bring the armies given.
    static HeadlessBattle::Setup attack(const std::string& province, const std::string& holder,
                                        HeadlessBattle::Army playerArmy, HeadlessBattle::Army holderArmy) {
        HeadlessBattle::Setup setup;
        setup.province = province;
        setup.attackers = {"player1"};
        setup.defenders = {holder};
        setup.armies["player1"] = std::move(playerArmy);
        setup.armies[holder] = std::move(holderArmy);
        return setup;
    }

    HeadlessBattle& open(HeadlessBattle::Setup setup) {
        battle = std::make_unique<HeadlessBattle>(std::move(setup));
        return *battle;
    }

    TempDir dir;
    std::unique_ptr<HeadlessBattle> battle;
};

} // namespace testsupport
