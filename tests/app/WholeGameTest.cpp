// A new player's game from the first start to the frozen north, by taps on the stage only: the
// difficulty dialog, the campaign map, the tutorial's battle fought by hand, the result dialog, the
// campaign running on, a close and a restart, a few conquests on, the gateway province conquered
// by a battle fought by hand and its gateway crossed. After every step the saved game is read back
// from the store.

#include "../platform/audio/FakeMixer.h"
#include "../support/TempDir.h"
#include "app/WholeGamePlay.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/map/PanControllerEvent.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/StateStrategicMap.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tweener.h"
#include "zentho/statelib/State.h"
#include "zentho/statelib/StateManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using currentGame::factions::FactionsManager;
using currentGame::provinces::ProvincesManager;
using currentGame::tutorial::TutorialStepEvent;

namespace {

constexpr platform::Point SEA{60, 440};

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        platform::audio::AudioSystem::setMixer(std::make_shared<testing_audio::FakeMixer>());
    }
    void TearDown() override {
        play.reset();
        platform::audio::AudioSystem::reset();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }

    // Buildings the member has bought on the campaign, read from its record as the game writes it.
    int purchases(const std::string& member) const {
        FactionsManager::get_instance().saveAllStrategicInfos();
        const auto text = play->record()->getScenarioIdleInfo("MAIN").at(member);
        const auto fields = nlohmann::json::parse(text).at("$record");
        int owned = 0;
        for (const char* kind : {"factories", "infrastructures"})
            for (const auto& [id, status] : fields.at(kind).at("$map").items())
                owned += status.at("fields").at("owned").get<int>();
        return owned;
    }
    // The screen now current, held weakly: a closed screen that anything still holds (a delayed
    // call, a listener, a tween) stays alive.
    std::weak_ptr<zentho::statelib::State> screen() const { return play->manager()->currentState(); }
    // A closed screen is freed by the end of the next frame.
    void expectFreed(const std::weak_ptr<zentho::statelib::State>& closed, const char* name) {
        play->frame();
        EXPECT_TRUE(closed.expired()) << name << " is still held after it closed";
    }
    std::string ownerOf(const std::string& province) const {
        auto* owner = ProvincesManager::get_instance().getOwner(province);
        return owner ? owner->id : std::string();
    }
    // Whether the stored campaign record of the member names the province.
    bool storedHolds(const std::string& member, const std::string& province) const {
        auto records = play->stored().getScenarioIdleInfo("MAIN");
        auto it = records.find(member);
        return it != records.end() && it->second.find('"' + province + '"') != std::string::npos;
    }
    static std::vector<std::string> steps(std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* name : names)
            out.emplace_back(name);
        return out;
    }

    testsupport::TempDir dir;
    std::unique_ptr<app::WholeGamePlay> play = std::make_unique<app::WholeGamePlay>();
};

TEST_F(WholeGame, ANewPlayerWinsTheTutorialBattleAndPlaysOnIntoTheFrozenNorth) {
    auto& p = *play;
    p.start();
    ASSERT_TRUE(p.runUntil("StateSelectDifficulty", 30, true)) << p.currentStateName();
    EXPECT_EQ(p.tutorialSteps(), steps({TutorialStepEvent::STEP_INTRO}));
    EXPECT_TRUE(p.stored().onGoingTutorial) << "the tutorial's start is saved";
    EXPECT_TRUE(p.stored().get_firstPlay());

    // The difficulty dialog: Easy, then the campaign map of the tutorial scenario.
    auto dialog = screen();
    ASSERT_TRUE(p.trigger("EasyButton"));
    ASSERT_TRUE(p.runUntil("StateStrategicMap", 30, true)) << p.currentStateName();
    expectFreed(dialog, "the difficulty dialog");
    EXPECT_EQ(p.tutorialSteps(),
              steps({TutorialStepEvent::STEP_INTRO, TutorialStepEvent::STEP_CHOSE_DIFFICULTY,
                     TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP}));
    {
        const auto saved = p.stored();
        EXPECT_FALSE(saved.get_firstPlay());
        EXPECT_EQ(saved.get_currentScenario(), "MAIN");
        EXPECT_EQ(saved.get_settings().difficulty, currentGame::settings::DifficultyMode::DIFFICULT_EASY);
        EXPECT_FALSE(currentGame::settings::StaticSettings::AI_CAN_ATTACK)
            << "the tutorial holds the attacks";
    }
    EXPECT_EQ(ownerOf("P2"), "tutorialPlayer");

    // The own castle first, as the tutorial asks; its tooltip covers the bandits' castle, so a tap
    // on the sea closes it; then the bandits' castle twice: the battle.
    p.runFor(3);
    ASSERT_TRUE(p.tapProvince("P1"));
    p.frame();
    p.tap(SEA);
    p.frame();
    ASSERT_TRUE(p.tapProvince("P2"));
    p.frame();
    auto firstMap = screen();
    ASSERT_TRUE(p.tapProvince("P2"));
    ASSERT_TRUE(p.runUntil("StateGame", 10)) << p.currentStateName();
    expectFreed(firstMap, "the campaign map left for the battle");
    const auto beforeBattle =
        steps({TutorialStepEvent::STEP_INTRO, TutorialStepEvent::STEP_CHOSE_DIFFICULTY,
               TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP, TutorialStepEvent::STEP_OPEN_CASTLE_POPUP,
               TutorialStepEvent::STEP_ATTACK_P2});
    EXPECT_EQ(p.tutorialSteps(), beforeBattle);
    {
        auto* battle = dynamic_cast<currentGame::states::StateGame*>(p.manager()->currentState().get());
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->get_provinceId(), "P2");
        EXPECT_EQ(battle->get_startingDefenders().at(0)->id, "tutorialPlayer");
    }

    // Deploy, move and strike by hand until the bandits are beaten.
    auto battle = screen();
    ASSERT_TRUE(p.fightBattle(5));
    ASSERT_TRUE(p.runUntil("StateLevelWon", 10)) << p.currentStateName();
    {
        auto* won = dynamic_cast<currentGame::states::StateGame*>(battle.lock().get());
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->pendingTimers(), 0u) << "the win cancels the battle's delayed calls";
    }
    p.runFor(1);
    auto result = screen();
    ASSERT_TRUE(p.trigger("OkButton"));
    ASSERT_TRUE(p.runUntil("StateStrategicMap", 30, true)) << p.currentStateName();
    expectFreed(battle, "the battle screen");
    expectFreed(result, "the result dialog");
    {
        auto& bus = currentGame::events::MainEventDispatcher::get_instance();
        for (const char* type : {currentGame::mapElements::units::events::UnitEvent::EVENT_UNIT_ADDED,
                                 currentGame::map::PanControllerEvent::GOTO})
            EXPECT_FALSE(bus.hasEventListener(type)) << type << " is still heard after the battle";
    }
    EXPECT_EQ(ownerOf("P2"), "player1");
    {
        const auto saved = p.stored();
        EXPECT_FALSE(saved.battleInProgress.has_value());
        // The result dialog saved the conquest: a game killed now keeps it.
        EXPECT_TRUE(storedHolds("player1", "P2"));
        // Nothing of the battle is left running.
        EXPECT_TRUE(currentGame::turns::TurnManager::get_instance().get_playingMembers().empty());
    }
    // The battle replaced the bus the tutorial listened to: the map's later steps go unheard, so
    // the run stays in its battle step and the record keeps the tutorial as going on.
    p.runFor(currentGame::states::StateStrategicMap::TUTORIAL_END_DELAY + 1);
    EXPECT_EQ(p.tutorialSteps(), beforeBattle);
    EXPECT_TRUE(currentGame::tutorial::TutorialManager::get_instance().get_started());
    EXPECT_TRUE(p.stored().onGoingTutorial);

    // The campaign goes on beneath the map: the computer members spend on their castles.
    const int boughtBefore = purchases("cpu1") + purchases("cpu2");
    p.runFor(120);
    EXPECT_GT(purchases("cpu1") + purchases("cpu2"), boughtBefore) << "the computer members bought nothing";

    // Closing saves; the next start goes straight to the map of the same campaign.
    auto lastMap = screen();
    p.close();
    EXPECT_TRUE(lastMap.expired()) << "the map outlives its run";
    EXPECT_TRUE(storedHolds("player1", "P2"));
    p.start();
    ASSERT_TRUE(p.runUntil("StateStrategicMap", 30, true)) << p.currentStateName();
    EXPECT_TRUE(p.tutorialSteps().empty()) << "a tutorial is never resumed";
    EXPECT_EQ(ownerOf("P2"), "player1");
    EXPECT_TRUE(currentGame::settings::StaticSettings::AI_CAN_ATTACK) << "a new run lets the computer attack";

    // The computer members attack again; the map follows their arrows until one reaches the player.
    std::vector<std::string> attacks;
    auto listening = currentGame::events::MainEventDispatcher::get_instance().addEventListener(
        currentGame::ai::strategic::StrategicAttackEvent::EVENT_STRATEGIC_ATTACK, [&](platform::Event& e) {
            auto& attack = static_cast<currentGame::ai::strategic::StrategicAttackEvent&>(e);
            attacks.push_back(attack.attacker->id + ">" + attack.provinceId);
        });
    for (int minute = 0; minute < 30 && attacks.empty() && p.currentStateName() == "StateStrategicMap";
         ++minute)
        p.runFor(60);
    EXPECT_FALSE(attacks.empty()) << "no computer attack in half an hour";
    listening.cancel();

    // A few conquests on, saved by the game as it closes: the provinces on the way north are the
    // player's, up to the gateway province's neighbour.
    p.giveConquests({"P5", "P8"}, {{"SOLDIER", 6}, {"ARCHER", 3}});
    p.close();
    EXPECT_TRUE(storedHolds("player1", "P8"));
    EXPECT_FALSE(storedHolds("player1", "P9"));
    p.start();
    ASSERT_TRUE(p.runUntil("StateStrategicMap", 30, true)) << p.currentStateName();
    EXPECT_EQ(ownerOf("P8"), "player1");
    EXPECT_EQ(ownerOf("P9"), "cpu1");

    // The gateway province is taken by a battle fought by hand: its three towns captured.
    p.runFor(3);
    ASSERT_TRUE(p.tapProvince("P9"));
    p.runFor(0.5); // the castle's tooltip opens
    ASSERT_TRUE(p.tapProvince("P9"));
    ASSERT_TRUE(p.runUntil("StateGame", 10)) << p.currentStateName();
    {
        auto* battle = dynamic_cast<currentGame::states::StateGame*>(p.manager()->currentState().get());
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->get_provinceId(), "P9");
    }
    ASSERT_TRUE(p.fightBattle(9, 25)) << "the battle for the gateway province is not won";
    ASSERT_TRUE(p.runUntil("StateLevelWon", 10)) << p.currentStateName();
    p.runFor(1);
    ASSERT_TRUE(p.trigger("OkButton"));
    ASSERT_TRUE(p.runUntil("StateStrategicMap", 30, true)) << p.currentStateName();
    EXPECT_EQ(ownerOf("P9"), "player1");
    EXPECT_TRUE(storedHolds("player1", "P9")) << "the conquest is saved";

    ASSERT_EQ(p.map()->get_gateways().size(), 1u);
    p.runFor(1);
    ASSERT_TRUE(p.tapGateway());
    ASSERT_TRUE(p.runUntil("StateGame", 30)) << p.currentStateName();
    EXPECT_EQ(p.record()->get_currentScenario(), "FROZEN");
    EXPECT_EQ(p.record()->invadingFromScenario, std::optional<std::string>("MAIN"));
    const auto saved = p.stored();
    EXPECT_EQ(saved.get_currentScenario(), "FROZEN") << "the crossing is saved";
    EXPECT_TRUE(storedHolds("player1", "P9"));
}

} // namespace
