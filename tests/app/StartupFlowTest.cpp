/*
 * Plays the start-up from the boot to the difficulty dialog, the campaign or a battle, and checks
 * both the running game and the record it leaves in the store. Many tests work in two runs: they
 * play a first one, change its live record or campaign, save that, and call start() again over the
 * same folder to see how the next run loads or repairs it. A live change that is not saved before
 * start() does not reach the second run.
 */
#include "StartupFixture.h"

#include "app/StateInitAssets.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/status/IdleResourceStatus.h"
#include "currentGame/states/StateSelectDifficulty.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"

#include <limits>

using currentGame::factions::FactionsManager;
using currentGame::provinces::ProvincesManager;
using testsupport::StartupFixture;
using zentho::statelib::State;

namespace {

// Adds the player's side to the fixture: pressing a dialog button, asking who owns a province and
// counting units. The queries read the live managers of the current run, not the store.
class StartupFlow : public StartupFixture {
protected:
    // A first run up to the dialog, a choice, and the record that choice saved.
    void playFirstRun(const char* button = "NormalButton") {
        // A failed ASSERT returns only from this helper, not from the test that called it, so the
        // first failure reported is the one to read.
        start();
        ASSERT_TRUE(runUntil("StateSelectDifficulty"));
        choose(button);
        ASSERT_TRUE(runUntil("StateStrategicBackground"));
    }
    // Sends the button's event directly, with no touch and no frame. The dialog therefore stays
    // current until the next update, and a test can look at it, or choose again, in between.
    void choose(const std::string& button) {
        auto dialog =
            std::dynamic_pointer_cast<currentGame::states::StateSelectDifficulty>(manager->currentState());
        ASSERT_TRUE(dialog);
        auto target = dialog->findChild(button);
        ASSERT_TRUE(target) << button;
        platform::Event triggered("triggered", true);
        target->dispatchEvent(triggered);
    }
    // An empty string stands for a province with no owner, so it can be compared without a null
    // check.
    std::string ownerOf(const std::string& province) const {
        auto* owner = ProvincesManager::get_instance().getOwner(province);
        return owner ? owner->id : "";
    }
    // A unit the player has no status for counts as 0, and a fractional amount is cut to a whole
    // number.
    int units(const std::string& unit) const {
        auto* player = FactionsManager::get_instance().get_primaryPlayer();
        auto* status = player->strategicInfo->idleEngine->getResourceStatus(unit);
        return status ? static_cast<int>(status->owned) : 0;
    }
    // Changes the saved campaign of the last run as a damaged or older save would hold it.
    template <class F> void editSavedCampaign(F&& edit) {
        // The order matters: the edit changes the live campaign objects, saveAllStrategicInfos
        // writes them into the record, and save stores the record. Without the middle step the
        // store would get the campaign as it was before the edit.
        edit();
        FactionsManager::get_instance().saveAllStrategicInfos();
        zentho::gamestate::GameStateManager::get_instance().save();
    }
};

TEST_F(StartupFlow, BootWaitsMoreThanOneSecondThenLoadsTheAssets) {
    start();
    auto boot = manager->currentState();
    // The clock is moved by hand instead of through frame() to hit the bound exactly. The program
    // time starts at 0, so the boot still waits at 1000 ms and goes on at 1001 ms.
    clock->advanceMs(1000);
    manager->update();
    EXPECT_EQ(manager->currentState(), boot) << "exactly one second is not yet enough";
    clock->advanceMs(1);
    manager->update();
    EXPECT_EQ(manager->currentState()->get_name(), "StateInitAssets");
}

TEST_F(StartupFlow, FirstRunShowsTheDialogOverTheLoadedAssetsWithNoProvinceAssigned) {
    start();
    ASSERT_TRUE(runUntil("StateSelectDifficulty"));
    auto& skeletons = zentho::skeletal::factorys::ArmatureManager::get_instance();
    // Each member colour has its own texture atlas, so a single missing one fails under its name.
    for (const auto& colour : currentGame::factions::FactionMember::COLORS)
        EXPECT_TRUE(skeletons.getTextureAtlas(colour)) << colour;
    EXPECT_TRUE(skeletons.getSkeletonData("MAIN"));
    EXPECT_TRUE(platform::FontRegistry::get("EnchantedLand"));
    EXPECT_TRUE(zentho::controller::LayoutController::uiBuilder);
    // The loading picture lies under the dialog and stays there.
    auto container = manager->stateContainer();
    ASSERT_GE(container->numChildren(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Image>(container->getChildAt(0)));
    // The scenario is loaded behind the dialog, but its provinces get their owners only when a
    // difficulty is chosen.
    for (const auto& id : ProvincesManager::get_instance().allProvincesIds())
        EXPECT_EQ(ownerOf(id), "") << id;
    EXPECT_EQ(pages.front(), "/newPlayer/init");
    EXPECT_TRUE(sawPage("/newPlayer/loadScenario/MAIN"));
    EXPECT_EQ(stored().get_playSessions(), 1);
    // The tutorial has started and keeps computer members from attacking.
    EXPECT_TRUE(stored().onGoingTutorial);
    EXPECT_FALSE(currentGame::settings::StaticSettings::AI_CAN_ATTACK);
    EXPECT_TRUE(sawPage("/newPlayer/tutorial/tutorial/TutorialStepEvent::STEP_INTRO"));
}

TEST_F(StartupFlow, EachButtonStoresItsModeAndTheSameFreshCampaign) {
    using currentGame::settings::DifficultyMode;
    const std::pair<const char*, DifficultyMode> buttons[] = {
        {"EasyButton", DifficultyMode::DIFFICULT_EASY},
        {"NormalButton", DifficultyMode::DIFFICULT_NORMAL},
        {"HardButton", DifficultyMode::DIFFICULT_HARD},
        {"IronManButton", DifficultyMode::DIFFICULT_IRONMAN},
    };
    for (auto [button, mode] : buttons) {
        SCOPED_TRACE(button);
        // Each button needs a real first run. With the previous choice still in the folder, the
        // start would go on to the campaign and never show the dialog.
        clearDataFolder();
        start();
        ASSERT_TRUE(runUntil("StateSelectDifficulty"));
        // Whoever hears the tutorial step finds the choice already saved.
        bool savedBeforeStep = false;
        platform::Subscriptions listening;
        // The listener reads the stored copy, not the live record, so a choice that is set but not
        // yet saved when the step is heard leaves the flag false.
        listening += currentGame::events::MainEventDispatcher::get_instance().addEventListener(
            "TutorialStepEvent::EVENT_UNLOCK",
            [&](platform::Event&) { savedBeforeStep = !stored().get_firstPlay(); });
        choose(button);
        // The choice only marks the dialog as finished; the manager changes the state on its next
        // update.
        EXPECT_EQ(manager->currentState()->get_exitForm(), State::NEXT_AND_DESTROY);
        EXPECT_TRUE(savedBeforeStep);
        const auto saved = stored();
        EXPECT_EQ(saved.get_settings().difficulty, mode);
        EXPECT_FALSE(saved.get_firstPlay());
        EXPECT_TRUE(saved.initialSessionDate.has_value());
        EXPECT_EQ(saved.get_currentScenario(), "MAIN");
        EXPECT_EQ(saved.unlockedScenarios, std::vector<std::string>{"MAIN"});
        EXPECT_FALSE(saved.battleInProgress || saved.invadingFromScenario);
        // The saved campaign holds one entry for each faction member, computer members included.
        EXPECT_EQ(saved.scenariosIdleInfo.at("MAIN").size(),
                  FactionsManager::get_instance().getAllMembers().size());
        for (auto* province : ProvincesManager::get_instance().allProvincesIterator())
            EXPECT_EQ(ownerOf(province->id), province->initialOwner) << province->id;
        const auto chosen =
            std::find(pages.begin(), pages.end(),
                      std::string("/newPlayer/chooseDifficulty/") + currentGame::settings::name(mode));
        const auto step = std::find(pages.begin(), pages.end(),
                                    "/newPlayer/tutorial/tutorial/TutorialStepEvent::STEP_CHOSE_DIFFICULTY");
        // Both pages must be found before their order means anything: a missing page gives the end
        // position, which would compare as later than a found one.
        EXPECT_TRUE(chosen != pages.end() && step != pages.end() && chosen < step);
        // A limit of 2 lets just one frame pass, so the campaign has to follow the choice at once.
        ASSERT_TRUE(runUntil("StateStrategicBackground", 2));
    }
}

TEST_F(StartupFlow, ASecondTapBeforeTheNextFrameIsTheChoicePlayed) {
    start();
    ASSERT_TRUE(runUntil("StateSelectDifficulty"));
    choose("EasyButton");
    // No update runs between the two choices, so the dialog is still there to take the second,
    // which overwrites the saved Easy with Hard.
    choose("HardButton");
    frame();
    EXPECT_EQ(manager->currentState()->get_name(), "StateStrategicBackground");
    EXPECT_EQ(stored().get_settings().difficulty, currentGame::settings::DifficultyMode::DIFFICULT_HARD);
}

TEST_F(StartupFlow, ARunThatEndedOnTheDialogStartsOverFromAFreshRecord) {
    start();
    ASSERT_TRUE(runUntil("StateSelectDifficulty"));
    // No button was pressed, so this makes sure that the second start() really meets a save with a
    // tutorial under way.
    ASSERT_TRUE(stored().onGoingTutorial);
    start();
    ASSERT_TRUE(runUntil("StateSelectDifficulty"));
    // The reset record is a fresh one, so the sessions counted before are gone with it.
    EXPECT_EQ(stored().get_playSessions(), 0);
    EXPECT_TRUE(stored().onGoingTutorial); // the tutorial started again on the fresh record
}

TEST_F(StartupFlow, ASessionCountAtItsLimitStaysThere) {
    playFirstRun();
    // One more session would overflow a signed count at its maximum, so the start has to leave the
    // number as it is instead of adding to it.
    record()->set_playSessions(std::numeric_limits<long long>::max());
    zentho::gamestate::GameStateManager::get_instance().save();
    start();
    ASSERT_TRUE(runUntil("StateStrategicBackground"));
    EXPECT_EQ(stored().get_playSessions(), std::numeric_limits<long long>::max());
}

TEST_F(StartupFlow, RestartContinuesTheSavedCampaign) {
    playFirstRun("HardButton");
    start();
    ASSERT_TRUE(runUntil("StateStrategicBackground"));
    EXPECT_EQ(pages.front(), "/player/init");
    // The first run counted one session and this one adds the second.
    EXPECT_EQ(stored().get_playSessions(), 2);
    EXPECT_EQ(stored().get_settings().difficulty, currentGame::settings::DifficultyMode::DIFFICULT_HARD);
    EXPECT_EQ(ownerOf("P1"), "player1");
    // A sound save must load without the repair of ownerless provinces, which sends this page once
    // for a province it gives back.
    EXPECT_EQ(countPages("/player/bugs/Province-Without-Owner-Bug"), 0);
    auto campaign =
        std::dynamic_pointer_cast<currentGame::states::StateStrategicBackground>(manager->currentState());
    ASSERT_TRUE(campaign);
    EXPECT_TRUE(campaign->get_showSummary());
}

TEST_F(StartupFlow, DamagedScenarioFieldsFallBackToPlayableScenarios) {
    // One damaged save: the fields written over a good record, and whether the start reports the
    // repair with a page view.
    struct Case {
        const char* name;
        std::string current;
        std::vector<std::string> unlocked;
        std::optional<std::string> invadingFrom;
        bool repairPage;
    };
    // The page goes with a current scenario that is not in the unlocked list, as in the first two
    // rows. In the third, ATLANTIS is unlocked but names no scenario, so the start falls back to
    // MAIN without that page.
    const Case cases[] = {
        {"current scenario no longer unlocked", "FROZEN", {"MAIN"}, std::nullopt, true},
        {"no scenario unlocked", "FROZEN", {}, std::nullopt, true},
        {"current scenario names no scenario", "ATLANTIS", {"MAIN", "ATLANTIS"}, "ATLANTIS", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearDataFolder();
        playFirstRun();
        auto game = record();
        game->set_currentScenario(c.current);
        game->unlockedScenarios = c.unlocked;
        game->invadingFromScenario = c.invadingFrom;
        zentho::gamestate::GameStateManager::get_instance().save();
        start();
        ASSERT_TRUE(runUntil("StateStrategicBackground"));
        EXPECT_EQ(stored().get_currentScenario(), "MAIN");
        EXPECT_EQ(sawPage("/player/Invading-With-Null-Forces-Bug"), c.repairPage);
        // Ownership shows that the campaign of MAIN was really loaded, not just its name put into
        // the record.
        EXPECT_EQ(ownerOf("P1"), "player1");
    }
}

TEST_F(StartupFlow, AScenarioWithoutSavedMembersStartsEveryoneFresh) {
    playFirstRun();
    auto game = record();
    // Removes the saved members of every scenario while the rest of the record stays, so this is a
    // continued game with no campaign to load.
    game->scenariosIdleInfo.clear();
    zentho::gamestate::GameStateManager::get_instance().save();
    start();
    ASSERT_TRUE(runUntil("StateStrategicBackground"));
    for (auto* province : ProvincesManager::get_instance().allProvincesIterator())
        EXPECT_EQ(ownerOf(province->id), province->initialOwner) << province->id;
    // The owners come from a fresh start of all members, not from repairing the provinces one by
    // one, so no repair is reported.
    EXPECT_EQ(countPages("/player/bugs/Province-Without-Owner-Bug"), 0);
}

TEST_F(StartupFlow, OneOrphanedProvinceGoesToItsInitialOwnerWithOnePageView) {
    playFirstRun();
    auto* province = ProvincesManager::get_instance().getProvinceById("P3");
    ASSERT_TRUE(province);
    // Copied before start(), so the later check does not lean on a pointer into the first run's
    // objects.
    const std::string initialOwner = province->initialOwner;
    auto* owner = ProvincesManager::get_instance().getOwner("P3");
    ASSERT_TRUE(owner);
    editSavedCampaign([&] { owner->strategicInfo->unAssignProvince("P3", false); });
    start();
    ASSERT_TRUE(runUntil("StateStrategicBackground"));
    EXPECT_EQ(ownerOf("P3"), initialOwner);
    // The count has to be exactly one: more would mean that provinces with an owner were repaired
    // too.
    EXPECT_EQ(countPages("/player/bugs/Province-Without-Owner-Bug"), 1);
}

TEST_F(StartupFlow, LosingTheFirstProvinceStartsTheInvasionBattleWithAnExpeditionaryArmy) {
    // Keeps the ids as strings, so the checks do not depend on member pointers after the builder
    // returns.
    struct Battle {
        std::string player, attacker, defender, province;
    };
    std::optional<Battle> opened;
    // Stands in for the battle screen: it notes who fights for what and returns a bare state, so
    // no battle is played. The builder is a static hook and stays set through the start() calls
    // below.
    app::StateInitScenario::setBattleBuilder(
        [&](auto* player, auto attackers, auto defenders, const std::string& p) {
            opened = Battle{player->id, attackers.at(0)->id, defenders.at(0)->id, p};
            return std::make_shared<State>();
        });
    playFirstRun();
    // Counted before the edit, as the army given in the next run is checked as a difference: one
    // general and three soldiers more.
    const int generals = units("GENERAL");
    const int soldiers = units("SOLDIER");
    editSavedCampaign([] {
        auto& factions = FactionsManager::get_instance();
        ProvincesManager::get_instance().assignProvince(factions.getMemberByName("cpu1"), "P1", false);
    });
    // The player had come here from another scenario.
    record()->invadingFromScenario = "FROZEN";
    // The edit above has already saved, so a field changed after it needs a save of its own.
    zentho::gamestate::GameStateManager::get_instance().save();
    start();
    // Waits for the builder to be called, not for a state by name, since the state it returns is a
    // bare one. The bound of 240 frames is four seconds of game time.
    for (int i = 0; i < 240 && !opened; ++i)
        frame();
    ASSERT_TRUE(opened);
    // The player attacks although the province was lost: the battle is fought to win P1 back from
    // cpu1, its new owner.
    EXPECT_EQ(opened->attacker, "player1");
    EXPECT_EQ(opened->player, "player1");
    EXPECT_EQ(opened->defender, "cpu1");
    EXPECT_EQ(opened->province, "P1");
    EXPECT_EQ(units("GENERAL"), generals + 1);
    EXPECT_EQ(units("SOLDIER"), soldiers + 3);
    EXPECT_TRUE(sawPage("/player/bugs/Expeditionary-Units-Bug"));
    // Restarting in the middle of the invasion keeps the scenario the player invaded from.
    EXPECT_EQ(stored().invadingFromScenario, std::optional<std::string>("FROZEN"));
}

TEST_F(StartupFlow, APendingBattleIsResumed) {
    std::vector<std::string> opened;
    app::StateInitScenario::setBattleBuilder(
        [&](auto*, auto attackers, auto defenders, const std::string& p) {
            opened = {attackers.at(0)->id, defenders.at(0)->id, p};
            return std::make_shared<State>();
        });
    playFirstRun();
    // The ids are attacker, defender and province. Here the computer attacks and the player
    // defends, so a start that put the player first would be noticed.
    record()->battleInProgress = currentGame::gamestate::BattleInProgress{"cpu2", "player1", "P1"};
    zentho::gamestate::GameStateManager::get_instance().save();
    start();
    // The list stays empty until the builder runs, so it also tells the loop when to stop.
    for (int i = 0; i < 240 && opened.empty(); ++i)
        frame();
    EXPECT_EQ(opened, (std::vector<std::string>{"cpu2", "player1", "P1"}));
}

} // namespace

namespace {

TEST_F(StartupFlow, AnEmptyAssetsFolderIsTracedByNameAndNothingCrashes) {
    testsupport::TempDir emptyAssets;
    // Set before start(), so that the run finds no asset from its first load on.
    platform::AssetFiles::setRoot(emptyAssets.path());
    platform::TraceCapture traces;
    start();
    // 120 frames are two seconds: about one for the boot's wait, and the rest to show that the run
    // stays in StateInitScenario when its scenario cannot be loaded.
    for (int i = 0; i < 120; ++i)
        frame();
    // TearDown does not restore the assets root, so it has to be done here, or the tests that
    // follow would look for their assets in this temporary folder.
    platform::AssetFiles::resetRoot();
    EXPECT_EQ(manager->currentState()->get_name(), "StateInitScenario");
    EXPECT_TRUE(traces.contains("fonts/EnchantedLand-export.xml"));
    EXPECT_TRUE(traces.contains("\"loadingScreen\""));
    EXPECT_TRUE(traces.contains("Scenario \"MAIN\" cannot be loaded"));
}

} // namespace
