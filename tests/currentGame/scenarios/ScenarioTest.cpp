/*
 * Loads the shipped MAIN and FROZEN scenarios and runs their campaign economies on a clock that
 * the tests move by hand. startScenario brings up the tables, the province owners and the members'
 * records, and playFrames then moves time on and updates one member per frame. summary and
 * holdings reduce the result to text and numbers that can be compared over time and across a
 * simulated restart. The game keeps its state in process-wide registries and its files in a user
 * directory, so the fixture resets the former and redirects the latter around each test.
 */
#include "currentGame/scenarios/Scenario.h"
#include "../../support/TempDir.h"
#include "currentGame/config/CampaignTables.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/iterator/FactionMemberEndlessIterator.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/Gateway.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/StaticSettings.h"
#include "platform/RecordRegistry.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "platform/tween/Tweener.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

using namespace currentGame;
using factions::FactionsManager;
using scenarios::Scenario;

namespace {

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time moves only when a test advances it, and the random source has a fixed seed, so a
        // run can be repeated with the same outcome.
        clock = std::make_shared<platform::ManualClock>(1'700'000'000.0, 0.0);
        platform::Services::setClock(clock);
        platform::Services::setRandom(std::make_shared<platform::SeededRandom>(5));
        // Redirected before any save or load, so the tests neither read nor overwrite a player's
        // real files.
        platform::UserDataDir::setOverride(dataDir);
        resetAll();
        // Has to follow resetAll, which drops the game state manager's instance and with it the
        // state installed here.
        startRun();
        config::UnitsConfig::get_instance().load(config::UnitsConfig::PATH);
        config::IdleResourcesConfig::get_instance().load(config::IdleResourcesConfig::PATH);
        config::ScenariosConfig::get_instance().load(config::ScenariosConfig::PATH);
    }
    void TearDown() override {
        resetAll();
        Scenario::reset();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }
    // Also plays the part of quitting the game in the middle of a test. The scenario table is
    // therefore left out and reset only in TearDown: the restart test calls Scenario::get right
    // after this without loading the table again.
    static void resetAll() {
        FactionsManager::reset();
        provinces::ProvincesManager::reset();
        events::MainEventDispatcher::reset();
        platform::Tweener::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::RecordRegistry::reset();
        mapElements::units::UnitFactory::reset();
        settings::StaticSettings::reset();
        media::MediaPlayer::reset();
    }
    // Installs a new GameState, both for a first start and for the restart after resetAll.
    void startRun() {
        zentho::gamestate::GameStateManager::get_instance().init(std::make_shared<gamestate::GameState>());
    }
    std::shared_ptr<gamestate::GameState> record() {
        return zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
    }
    // The scenario's load, then the start of its campaign as the loading state runs it.
    void startScenario(const std::string& id) {
        // A failing ASSERT leaves only this helper, so the calling test carries on after it.
        auto* scenario = Scenario::get(id);
        ASSERT_NE(scenario, nullptr);
        int completions = 0;
        scenario->addEventListener(Scenario::EVENT_COMPLETE, [&](platform::Event&) { ++completions; });
        record()->set_currentScenario(id);
        scenario->loadConfig();
        // The listener refers to a local variable and the scenario outlives this call. Left in
        // place, it would make the next load of the same scenario count into a variable that no
        // longer exists.
        scenario->removeEventListeners(Scenario::EVENT_COMPLETE);
        // Completion must have been announced exactly once by the time loadConfig returns; there
        // is no waiting here.
        ASSERT_EQ(completions, 1);
        auto& factions = FactionsManager::get_instance();
        // The order matters: old infos are cleared before provinces are handed out, and the record
        // is saved before the load at the end reads it back.
        factions.resetAllStrategicInfos();
        factions.preAssignProvinces();
        zentho::gamestate::GameStateManager::get_instance().save();
        factions.initAllStrategicInfos();
        zentho::gamestate::GameStateManager::get_instance().load();
    }
    // One text per member with everything its record keeps.
    static std::map<std::string, std::string> summary() {
        std::map<std::string, std::string> out;
        for (auto* member : FactionsManager::get_instance().getAllMembers()) {
            // Both pointers are followed unchecked, so the strategic infos must be initialised
            // before a summary is taken.
            auto& info = *member->strategicInfo;
            auto& engine = *info.idleEngine;
            std::ostringstream text;
            // Seventeen significant digits tell any two different doubles apart. With the default
            // six, 1000000.25 and 1000000.5 would both print as 1e+06 and a lost fraction would go
            // unnoticed.
            text.precision(17);
            text << "money " << engine.get_money() << " provinces";
            for (const auto& p : info.get_provinces())
                text << " " << p;
            for (const auto& id : idle::buildings::IdleInfrastructure::getIds())
                text << " " << id << "=" << engine.getInfrastructureStatus(id)->owned;
            // An active factory gets a trailing a, so three owned and running reads =3a and three
            // owned but idle reads =3.
            for (const auto& id : idle::buildings::IdleFactory::getIds())
                text << " " << id << "=" << engine.getFactoryStatus(id)->owned
                     << (engine.getFactoryStatus(id)->active ? "a" : "");
            // A resource without a status is left out instead of printed as zero, so a status that
            // appears or disappears changes the text as well.
            for (const auto& id : idle::resources::IdleResource::getIds())
                if (auto* status = engine.getResourceStatus(id)) text << " " << id << "=" << status->owned;
            // A spot with nothing in production prints a dash in place of its id.
            for (const auto& spot : info.get_productionSpots())
                text << " [" << spot.id.value_or("-") << " " << spot.leftTime << "]";
            for (const auto& p : info.get_unlockedProducts())
                text << " +" << p;
            // The due time and the last date are part of the text, so a restart that shifts a
            // member's schedule is noticed even when its holdings match.
            text << " due " << info.get_actionTimer().get_actionTime() << " last " << info.get_lastDate();
            out[member->id] = text.str();
        }
        return out;
    }
    // Building levels plus units in stock.
    static double holdings(const factions::FactionMember& member) {
        // Money is left out because it can rise without any purchase. Two infrastructure levels,
        // one factory level and four units add up to 7.
        auto& engine = *member.strategicInfo->idleEngine;
        double total = 0;
        for (const auto& id : idle::buildings::IdleInfrastructure::getIds())
            total += engine.getInfrastructureStatus(id)->owned;
        for (const auto& id : idle::buildings::IdleFactory::getIds())
            total += engine.getFactoryStatus(id)->owned;
        for (const auto& id : engine.getAllUnits())
            total += engine.getResourceStatus(id)->owned;
        return total;
    }
    // The campaign simulation's round robin: one member per frame.
    void playFrames(int frames, double msPerFrame) {
        factions::FactionMemberEndlessIterator members;
        for (int i = 0; i < frames; ++i) {
            // The clock moves on every frame but a member is updated only on its turn. With four
            // members and a minute per frame, each update has four minutes to catch up on.
            clock->advanceMs(msPerFrame);
            members.next()->strategicInfo->update();
        }
    }

    // Shared with the platform services, so advancing it here moves the time the game reads.
    std::shared_ptr<platform::ManualClock> clock;
    testsupport::TempDir tempDir;
    // Members are initialised in the order they are declared, so tempDir has to stay above this
    // line.
    const std::filesystem::path dataDir = tempDir.path();
};

TEST_F(ScenarioTest, LoadsItsTablesIntoFreshRegistriesEveryTime) {
    startScenario("MAIN");
    auto& factions = FactionsManager::get_instance();
    ASSERT_NE(factions.get_primaryPlayer(), nullptr);
    EXPECT_NE(factions.getMemberByName("tutorialPlayer"), nullptr);
    EXPECT_EQ(factions.get_primaryPlayer()->strategicInfo->get_scenarioId(), "MAIN");
    EXPECT_NE(provinces::ProvincesManager::get_instance().getProvinceById("P1"), nullptr);
    EXPECT_EQ(idle::buildings::IdleFactory::getIds().size(), 9u);
    // Kept to compare with the pointer found after the second load.
    const auto* resources = idle::resources::IdleResource::get("MONEY");
    // Every province has its initial owner and every member a record in the game.
    for (const auto& id : provinces::ProvincesManager::get_instance().allProvincesIds())
        EXPECT_NE(provinces::ProvincesManager::get_instance().getOwner(id), nullptr) << id;
    EXPECT_EQ(record()->getScenarioIdleInfo("MAIN").size(), factions.getAllMembers().size());

    // This load meets registries already filled by the first one. The factory count must stay at
    // nine and not grow to eighteen.
    startScenario("MAIN");
    EXPECT_NE(FactionsManager::get_instance().get_primaryPlayer(), nullptr);
    EXPECT_EQ(idle::resources::IdleResource::get("MONEY"), resources); // global: the same record
    EXPECT_EQ(idle::buildings::IdleFactory::getIds().size(), 9u);

    // Switching scenarios replaces the tables: six factories remain, not nine plus six.
    startScenario("FROZEN");
    EXPECT_EQ(provinces::ProvincesManager::get_instance().allProvincesIds().size(), 12u);
    EXPECT_EQ(idle::buildings::IdleFactory::getIds().size(), 6u);
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getProvinceById("P1")->gatewayTo, "MAIN");
}

TEST_F(ScenarioTest, EveryShippedMemberRowGivesAPlayableCampaignState) {
    for (const char* id : {"MAIN", "FROZEN"}) {
        startScenario(id);
        for (auto* member : FactionsManager::get_instance().getAllMembers()) {
            auto& info = *member->strategicInfo;
            // isfinite rejects NaN as well as infinity, so a row whose numbers give no usable
            // length fails here under its member's name.
            EXPECT_TRUE(std::isfinite(info.get_actionTimer().lengthFor(1))) << id << " " << member->id;
            EXPECT_GT(info.idleEngine->maxProductionSpots, 0) << id << " " << member->id;
            EXPECT_TRUE(std::isfinite(info.idleEngine->get_money())) << id << " " << member->id;
            // The stock equals the initial army only because no update has run since the start, so
            // nothing has been bought or used up yet.
            for (const auto& [kind, count] : info.get_initialArmy()) {
                EXPECT_NE(idle::resources::IdleResource::get(kind), nullptr)
                    << id << " " << member->id << " " << kind;
                EXPECT_EQ(info.getResourceCount(kind), count) << id << " " << member->id << " " << kind;
            }
        }
    }
}

TEST_F(ScenarioTest, ACompletionListenerAddedAfterTheLoadHearsNothing) {
    auto* scenario = Scenario::get("FROZEN");
    scenario->loadConfig();
    int heard = 0;
    // loadConfig has already announced completion and the event is not repeated for latecomers,
    // which is why startScenario adds its listener before loading.
    scenario->addEventListener(Scenario::EVENT_COMPLETE, [&](platform::Event&) { ++heard; });
    EXPECT_EQ(heard, 0);
    // An id missing from the table gives null, so callers must check before using the result.
    EXPECT_EQ(Scenario::get("NOWHERE"), nullptr);
}

TEST_F(ScenarioTest, EveryEconomyOfBothScenariosRunsAndSurvivesARestart) {
    for (const char* id : {"MAIN", "FROZEN"}) {
        startScenario(id);
        std::map<std::string, double> start;
        for (auto* member : FactionsManager::get_instance().getAllMembers())
            start[member->id] = holdings(*member);
        // Two days of play, one member per frame, the clock moving a minute per frame.
        playFrames(2880, 60'000);
        for (auto* member : FactionsManager::get_instance().getAllMembers()) {
            // Computer members holding provinces buy levels and units; nobody buys for the player.
            if (!member->cpuControlled || member->get_isTutorial() ||
                member->strategicInfo->get_provinces().empty())
                continue;
            EXPECT_GT(holdings(*member), start[member->id]) << id << " " << member->id;
            EXPECT_GT(member->strategicInfo->idleEngine->globalIncomeRate, 0) << id << " " << member->id;
        }
        // The infos go into the record first and the record is saved after that; in the other
        // order the save would miss the two days just played. The clock stands still from here to
        // the second summary, so any difference comes from saving and loading, not from further
        // production.
        FactionsManager::get_instance().saveAllStrategicInfos();
        zentho::gamestate::GameStateManager::get_instance().save();
        const auto before = summary();

        resetAll();
        startRun();
        // startScenario is not used here because it resets the infos and assigns the starting
        // provinces again, which would wipe out the progress that has to survive.
        Scenario::get(id)->loadConfig();
        FactionsManager::get_instance().initAllStrategicInfos();
        EXPECT_EQ(summary(), before) << id;
    }
}

} // namespace

namespace {
TEST_F(ScenarioTest, AGatewayShowsTheNameOfTheScenarioItLeadsTo) {
    // The target is resolved without an armature, so a gateway that cannot show a sign still knows
    // its name and where it leads.
    provinces::Gateway toMain(nullptr, "MAIN");
    EXPECT_TRUE(toMain.leadsSomewhere());
    EXPECT_EQ(toMain.get_gatewayName(), Scenario::get("MAIN")->name);
    EXPECT_EQ(toMain.gotoScenario, "MAIN");
    provinces::Gateway nowhere(nullptr, "ATLANTIS");
    EXPECT_FALSE(nowhere.leadsSomewhere());
}
} // namespace
