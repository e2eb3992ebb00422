#include "StartupFixture.h"

#include "../platform/audio/FakeMixer.h"
#include "../support/FingerTap.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/Gateway.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/StateSelectDifficulty.h"
#include "currentGame/states/StateStrategicMap.h"
#include "platform/audio/AudioSystem.h"
#include "platform/display/TouchEvent.h"
#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/animation/WorldClock.h"

using currentGame::factions::FactionsManager;
using currentGame::provinces::ProvincesManager;
using currentGame::states::StateGame;
using currentGame::states::StateStrategicMap;
using zentho::statelib::State;

namespace {

// The campaign map inside the whole game on the shipped assets: the start-up's state manager, the
// real campaign simulation beneath the real map, taps through the display tree.
class CampaignMapFlow : public testsupport::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        platform::audio::AudioSystem::setMixer(std::make_shared<testing_audio::FakeMixer>());
        zentho::skeletal::animation::WorldClock::reset();
        StateGame::installAsBattleScreen();
        StateStrategicMap::installAsMapScreen();
    }
    void TearDown() override {
        StartupFixture::TearDown();
        zentho::skeletal::animation::WorldClock::reset();
        currentGame::media::MediaPlayer::reset();
        platform::audio::AudioSystem::reset();
    }

    // A new game on Easy, up to the map faded in, 3 s on: the player may attack.
    void newGameOnTheMap() {
        start();
        ASSERT_TRUE(runUntil("StateSelectDifficulty"));
        auto dialog =
            std::dynamic_pointer_cast<currentGame::states::StateSelectDifficulty>(manager->currentState());
        ASSERT_TRUE(dialog);
        platform::Event triggered("triggered", true);
        dialog->findChild("EasyButton")->dispatchEvent(triggered);
        ASSERT_TRUE(runUntil("StateStrategicMap"));
        frames(200);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    std::shared_ptr<StateStrategicMap> map() const {
        return std::dynamic_pointer_cast<StateStrategicMap>(manager->currentState());
    }
    currentGame::factions::FactionMember* player() const {
        return FactionsManager::get_instance().get_primaryPlayer();
    }
    void tapAt(platform::Point at) { testsupport::fingerTap(*root, at); }
    static platform::Point centreOf(const platform::DisplayObject& display) {
        const auto box = display.getBounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tapCastle(const std::string& province) { tapAt(centreOf(*map()->castleOf(province)->display())); }
};

TEST_F(CampaignMapFlow, TheOwnCastleHandsOverToTheCampaignAndTheMapComesBack) {
    newGameOnTheMap();
    const auto shown = map();
    ASSERT_TRUE(shown);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tapCastle("P1");
        if (round == 0) tapCastle("P1"); // the tooltip still shows P1 after the first round
        frame();
        EXPECT_EQ(manager->currentState()->get_name(), "StateStrategicBackground");
        frame();
        EXPECT_EQ(manager->currentState(), shown);
        EXPECT_TRUE(shown->get_active());
    }
    // Back for good: the map still starts the player's battles.
    tapCastle("P3");
    tapCastle("P3");
    frame();
    auto battle = std::dynamic_pointer_cast<StateGame>(manager->currentState());
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->get_provinceId(), "P3");
    EXPECT_EQ(battle->get_startingAttackers(), std::vector<currentGame::factions::FactionMember*>{player()});
}

TEST_F(CampaignMapFlow, AComputerAttackOnThePlayerBecomesABattleOnItsProvince) {
    newGameOnTheMap();
    auto* attacker = FactionsManager::get_instance().getMemberByName("cpu1");
    currentGame::ai::strategic::StrategicAttackEvent attack("P1", attacker, player());
    currentGame::events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    EXPECT_EQ(map()->get_provinceUnderAttack(), "P1");
    ASSERT_TRUE(runUntil("StateGame", 150));
    auto battle = std::dynamic_pointer_cast<StateGame>(manager->currentState());
    EXPECT_EQ(battle->get_provinceId(), "P1");
    EXPECT_EQ(battle->get_startingAttackers(), std::vector<currentGame::factions::FactionMember*>{attacker});
    EXPECT_EQ(battle->get_startingDefenders(), std::vector<currentGame::factions::FactionMember*>{player()});
    EXPECT_TRUE(manager->stack().empty());
}

TEST_F(CampaignMapFlow, TheGatewayOfAHeldProvinceLeadsIntoTheFrozenNorth) {
    newGameOnTheMap();
    EXPECT_TRUE(map()->get_gateways().empty());
    ProvincesManager::get_instance().assignProvince(player(), "P9");
    // Closing the window suspends the game, which saves it; the next start shows the gateway of
    // the province the player now holds.
    platform::Event closing("deactivate");
    manager->onDeactivate(closing);
    start();
    ASSERT_TRUE(runUntil("StateStrategicMap"));
    frames(40);
    ASSERT_EQ(map()->get_gateways().size(), 1u);
    const auto& gateway = *map()->get_gateways().front();
    EXPECT_EQ(gateway.get_gatewayName(), "The Frozen North");
    tapAt(centreOf(*gateway.armature->getBone("Castle")->display()));
    // The frozen scenario starts with the invasion of its first province.
    ASSERT_TRUE(runUntil("StateGame", 120));
    EXPECT_EQ(record()->get_currentScenario(), "FROZEN");
    EXPECT_EQ(record()->invadingFromScenario, std::optional<std::string>("MAIN"));
    auto battle = std::dynamic_pointer_cast<StateGame>(manager->currentState());
    EXPECT_EQ(battle->get_provinceId(), "P1");
    EXPECT_EQ(battle->get_startingAttackers(), std::vector<currentGame::factions::FactionMember*>{player()});
    // The campaign left behind is kept with the province that led out of it.
    auto main = stored().getScenarioIdleInfo("MAIN");
    ASSERT_NE(main.find("player1"), main.end());
    EXPECT_NE(main.at("player1").find("P9"), std::string::npos);
}

} // namespace
