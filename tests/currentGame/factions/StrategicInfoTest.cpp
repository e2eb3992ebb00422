/*
 * Checks the strategic half of a faction member: its economy ticks, the provinces it holds, its
 * permission to attack and the text record it is saved as. The tests drive the shared singletons
 * (faction and province managers, event bus, tweener, game state manager) through members built by
 * the campaign fixture, and move time by hand on a fake clock. The save tests follow a fixed path:
 * play a short campaign, write the member into the game record, store that record, then initialise
 * the member again and compare. Writing the member and storing the game are separate steps, and a
 * restore reads the store, so a test that skips the second step loses its changes.
 */
#include "../support/CampaignFixture.h"

#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "platform/RecordText.h"
#include "platform/Trace.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

using namespace currentGame;
using factions::events::FactionMemberEvent;

namespace {

class StrategicInfoTest : public testsupport::CampaignFixture {
protected:
    // Turns bus traffic into text lines that a test can compare as one list. BusLog puts the event
    // type and a bar before the text returned here, so a message from cpuA reads
    // "TextMessageEvent::EVENT_TEXT_MESSAGE|cpuA:Conquered P2".
    void listenToMessages(testsupport::BusLog& log) {
        log.listen(events::TextMessageEvent::EVENT_TEXT_MESSAGE, [](platform::Event& e) {
            auto& m = static_cast<events::TextMessageEvent&>(e);
            return m.from->id + ":" + m.message;
        });
        // Both types share one formatter because both are sent as FactionMemberEvent. The cast is
        // unchecked, so a type added to this list must carry that event class too.
        for (const char* type : {FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK,
                                 FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK})
            log.listen(type,
                       [](platform::Event& e) { return static_cast<FactionMemberEvent&>(e).member->id; });
    }
    // This is a reference into the live game record, not a copy, so a later call or a later save
    // shows up in it. It shows what members have written in memory and says nothing about the
    // store.
    const gamestate::MemberRecords& stored() { return record()->getScenarioIdleInfo("MAIN"); }
};

// The row's army text is parsed when the member is built, but it becomes stock at reset(). That is
// why the parsed map is checked before the reset and the resource count after it.
TEST_F(StrategicInfoTest, BuildsEconomyTimerAndInitialArmyFromTheRow) {
    buildMembers("SOLDIER:3,ARCHER,SOLDIER:2");
    auto& info = *human->strategicInfo;
    EXPECT_EQ(info.idleEngine->maxProductionSpots, 3);
    EXPECT_EQ(info.get_updateTicks(), 1);
    EXPECT_EQ(info.get_initialArmy().size(), 2u);
    EXPECT_EQ(info.get_initialArmy().at("SOLDIER"), 2); // the later entry wins
    // An entry without a count is kept with 0 instead of being dropped, which is why the map holds
    // two kinds.
    EXPECT_EQ(info.get_initialArmy().at("ARCHER"), 0);
    info.reset();
    EXPECT_EQ(info.getResourceCount("SOLDIER"), 2);
    EXPECT_EQ(info.get_productionSpots().size(), 3u);
    // Normal difficulty: the player gets 24 times the base money and 1000 ms time units.
    EXPECT_DOUBLE_EQ(info.idleEngine->get_money(), 2400);
    EXPECT_DOUBLE_EQ(info.get_timeUnit(), 1000);
    // A computer member shows the plain values: 100 money, against 24 x 100 = 2400 for the player,
    // and longer time units of 1200 ms.
    cpuA->strategicInfo->reset();
    EXPECT_DOUBLE_EQ(cpuA->strategicInfo->idleEngine->get_money(), 100);
    EXPECT_DOUBLE_EQ(cpuA->strategicInfo->get_timeUnit(), 1200);
    // A timer that has not been started reports -1, so -1 has to stay distinct from a real action
    // time.
    EXPECT_EQ(info.get_actionTimer().get_actionTime(), -1);
}

TEST_F(StrategicInfoTest, TheEconomyAdvancesOnEveryNthCountedTick) {
    // "0" behaves like "1" and does not stop the economy, and the sign is ignored: "-2" advances
    // on ticks 2, 4 and 6, as 2 would.
    const struct {
        const char* ticks;
        std::vector<int> advancedOn; // counted ticks 1..6 on which the economy was brought up to date
    } cases[] = {{"3", {3, 6}}, {"1", {1, 2, 3, 4, 5, 6}}, {"0", {1, 2, 3, 4, 5, 6}}, {"-2", {2, 4, 6}}};
    for (const auto& c : cases) {
        // Members of the previous case are dropped first, so that each case starts with a tick
        // count of 0 and its own tick setting.
        factions::FactionsManager::reset();
        buildMembers("", c.ticks);
        auto& info = *human->strategicInfo;
        info.init();
        // Without a province nothing is counted.
        info.update();
        EXPECT_EQ(info.get_currentTick(), 0);
        info.assignProvince("P1", false);
        std::vector<int> advanced;
        for (int tick = 1; tick <= 6; ++tick) {
            // The clock has to move before each update. The test recognises an economy step by a
            // changed last date, and with a standing clock a step would leave the same date
            // behind.
            clock->advanceMs(1000);
            const double before = info.get_lastDate();
            info.update();
            if (info.get_lastDate() != before) advanced.push_back(tick);
        }
        EXPECT_EQ(advanced, c.advancedOn) << "UPDATE_TICKS " << c.ticks;
    }
}

TEST_F(StrategicInfoTest, ProvincesBringStrategicResourcesAndUnlockBuildings) {
    buildMembers();
    auto& info = *cpuA->strategicInfo;
    info.reset();
    // The two status pointers are taken once and read again after each change of provinces. The
    // test therefore also relies on the status objects staying in place while their locks are
    // recomputed.
    auto* mine = info.idleEngine->getInfrastructureStatus("MINE");
    auto* town = info.idleEngine->getFactoryStatus("TOWN");
    EXPECT_TRUE(mine->locked);
    EXPECT_TRUE(town->locked);
    info.assignProvince("P1", false); // ROCK
    info.assignProvince("P2", false); // ROCK, WOOD
    EXPECT_EQ(info.get_strategicResources().at("ROCK"), 2);
    EXPECT_EQ(info.get_strategicResources().at("WOOD"), 1);
    EXPECT_FALSE(mine->locked);
    EXPECT_FALSE(town->locked);
    // Resources are counted per province, so giving up P2 lowers ROCK from 2 to 1 while P1 still
    // supplies it. WOOD came from P2 alone, so its entry goes and TOWN locks again.
    info.unAssignProvince("P2", false);
    EXPECT_EQ(info.get_strategicResources().at("ROCK"), 1);
    EXPECT_EQ(info.get_strategicResources().count("WOOD"), 0u); // absent, not 0
    EXPECT_TRUE(town->locked);
    info.unAssignProvince("P1", false);
    EXPECT_TRUE(info.get_strategicResources().empty());
    EXPECT_TRUE(mine->locked);
}

TEST_F(StrategicInfoTest, HandingProvincesOverAnnouncesGainsAndSavesBothSides) {
    buildMembers();
    // The states are reset before the log starts listening, so the expected list below holds just
    // the lines caused by the handovers.
    factions::FactionsManager::get_instance().resetAllStrategicInfos();
    testsupport::BusLog log;
    listenToMessages(log);
    auto& provinces = provinces::ProvincesManager::get_instance();
    // With false as the last argument the change is not saved, which the empty record map two
    // lines down confirms. The later call without that argument saves the old owner and the new
    // one, giving two records.
    provinces.assignProvince(cpuA, "P2", false);
    provinces.assignProvince(cpuA, "P3", false);
    EXPECT_TRUE(stored().empty());
    provinces.assignProvince(cpuB, "P2"); // from cpuA to cpuB, both saved
    EXPECT_EQ(provinces.getOwner("P2"), cpuB);
    EXPECT_EQ(cpuA->strategicInfo->get_provinces(), std::vector<std::string>{"P3"});
    EXPECT_EQ(stored().size(), 2u);
    // The manager takes the province from its holder before giving it out, even when both are the
    // same member, so "Conquered P3" is announced a second time. The member's own assignProvince()
    // below ignores a province it already holds and adds no line.
    provinces.assignProvince(cpuA, "P3", false); // to its own holder: given back, last in the list
    cpuA->strategicInfo->assignProvince("P3");   // already owned: nothing
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"TextMessageEvent::EVENT_TEXT_MESSAGE|cpuA:Conquered P2",
                                        "TextMessageEvent::EVENT_TEXT_MESSAGE|cpuA:Conquered P3",
                                        "TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Conquered P2",
                                        "TextMessageEvent::EVENT_TEXT_MESSAGE|cpuA:Conquered P3"}));
    EXPECT_EQ(provinces.getOwner("P1"), nullptr);
    EXPECT_TRUE(provinces::ProvincesManager::isTutorial("P1"));
    EXPECT_FALSE(provinces::ProvincesManager::isTutorial("P2"));
}

// An event is sent when the permission changes, not when it is set, so two calls with true give
// one line. A postponement withdraws the permission at once and gives it back through the tweener.
TEST_F(StrategicInfoTest, AttackPermissionIsAnnouncedOnChangeAndPostponementsRunOut) {
    buildMembers();
    testsupport::BusLog log;
    listenToMessages(log);
    auto& info = *human->strategicInfo;
    info.set_canAttack(true);
    info.set_canAttack(true);
    info.postponeAttack(3);
    EXPECT_FALSE(info.get_canAttack());
    // The two advances straddle the limit of 3: at 2.9 the attack is still barred, and at 2.9 +
    // 0.2 = 3.1 the delay has run out.
    platform::Tweener::instance().advanceTime(2.9);
    EXPECT_FALSE(info.get_canAttack());
    platform::Tweener::instance().advanceTime(0.2);
    EXPECT_TRUE(info.get_canAttack());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK|human",
                                        "FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK|human",
                                        "FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK|human"}));
}

TEST_F(StrategicInfoTest, DestroyingTheStateCancelsItsPostponementAndListeners) {
    buildMembers();
    cpuA->strategicInfo->init();
    cpuA->strategicInfo->postponeAttack(3);
    auto& bus = events::MainEventDispatcher::get_instance();
    // The listener is confirmed to exist after init(), since its absence after destroy() would
    // otherwise prove nothing.
    EXPECT_TRUE(bus.hasEventListener("AIDirector::EVENT_STRATEGIC_ATTACK"));
    factions::FactionsManager::get_instance().destroy();
    EXPECT_FALSE(bus.hasEventListener("AIDirector::EVENT_STRATEGIC_ATTACK"));
    // The pending delay of 3 must be gone from the tweener as well. It would call back into the
    // member when it ran out, and the tweener outlives the faction manager's members.
    EXPECT_EQ(platform::Tweener::instance().activeCount(), 0u);
    platform::Tweener::instance().advanceTime(5); // nothing left to call into a destroyed member
}

// Adds the steps for save tests, which are meant to be called in order: playSomeCampaign(), the
// member's save(), then saveAndRestart() or damage(), and finally restore(). After a restart,
// references taken from the old member must not be used, so tests copy the values they want to
// compare.
class StrategicInfoSaveTest : public StrategicInfoTest {
protected:
    // A computer member deep in its campaign: levels, stock, a busy queue, provinces, a running timer.
    void playSomeCampaign() {
        buildMembers();
        // Both the record in memory and the store are emptied before init(), because init() loads
        // what is stored. In a test that loops over cases, the damaged record of the previous case
        // would otherwise be picked up here.
        record()->getScenarioIdleInfo("MAIN").clear();
        zentho::gamestate::GameStateManager::get_instance().save();
        auto& info = *cpuA->strategicInfo;
        info.init();
        auto& provinces = provinces::ProvincesManager::get_instance();
        // The provinces come before the upgrades because they bring the resources that unlock TOWN
        // and MINE. In the other order the two buildings would still be locked.
        provinces.assignProvince(cpuA, "P1", false);
        provinces.assignProvince(cpuA, "P2", false);
        auto& engine = *info.idleEngine;
        // The fraction makes a loss of precision in the saved money visible.
        engine.set_money(5000.25);
        EXPECT_TRUE(engine.upgradeFactory("TOWN"));
        EXPECT_TRUE(engine.upgradeInfrastructure("MINE"));
        EXPECT_TRUE(engine.upgradeInfrastructure("MINE"));
        // One soldier goes straight into stock and a second is put in training. The two take
        // different paths through the record: a count for the first, a production spot with its
        // remaining time for the second.
        engine.forceProductCreation("SOLDIER");
        EXPECT_EQ(engine.produce("SOLDIER"), 0);
        // Twelve of cpuA's time units of 1200 ms, or 14400 ms, pass. That is not enough to finish
        // the soldier in training, so the saved spot holds a partly used time.
        clock->advanceMs(12 * 1200);
        engine.update();
        info.get_actionTimer().start(2);
    }
    // Writes the member, stores the game, and starts a new run from the store.
    void saveAndRestart() {
        // The order matters: the member writes its text into the record, the manager stores the
        // record, and the singletons are dropped after that. Members go before the event bus is
        // replaced, because destroying them removes their listeners from it.
        cpuA->strategicInfo->save();
        zentho::gamestate::GameStateManager::get_instance().save();
        factions::FactionsManager::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::RecordRegistry::reset();
        zentho::gamestate::GameStateManager::get_instance().init(std::make_shared<gamestate::GameState>());
        events::MainEventDispatcher::reset();
        buildMembers();
    }
    // Rewrites cpuA's stored member record and stores the game.
    void damage(const std::function<void(platform::Fields&)>& change) {
        auto& records = record()->getScenarioIdleInfo("MAIN");
        // The member must have been saved before, since at() throws when there is no record for
        // cpuA. The text is parsed, edited in place through the callback and written back, so the
        // result is still well-formed text with wrong content.
        auto value = platform::RecordText::read(records.at("cpuA"));
        change(value.asRecord()->fields);
        records.insert_or_assign("cpuA", platform::RecordText::write(value));
        // The change has to reach the store, as the restore reads from there and would drop an
        // edit made in memory alone.
        zentho::gamestate::GameStateManager::get_instance().save();
    }
    void restore() {
        // Pages reported earlier are forgotten, so what a test finds in the list afterwards comes
        // from this restore.
        pages.clear();
        cpuA->strategicInfo->init();
    }
    // The played campaign holds P1 and P2, so an empty province list tells a fresh member from a
    // restored one. This works only after playSomeCampaign().
    bool wasReset() const { return cpuA->strategicInfo->get_provinces().empty(); }
    // The dated copies beside the store, oldest first.
    std::vector<std::filesystem::path> damagedCopies() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dataDir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
        // Shorter names sort first and equal lengths sort by text, so a name ending in 9 comes
        // before one ending in 10, which plain text order would reverse. The caller relies on this
        // to find the newest copy at the back.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
        });
        return out;
    }
    // Binary mode keeps the bytes as they are on disk, so two files can be compared exactly. A
    // file that cannot be opened gives an empty string, not an error.
    static std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(StrategicInfoSaveTest, ACampaignSurvivesSaveAndRestartWithEveryField) {
    playSomeCampaign();
    auto& before = *cpuA->strategicInfo;
    // These values are copied out now because the restart below replaces the member they come
    // from.
    const double money = before.idleEngine->get_money();
    const double actionTime = before.get_actionTimer().get_actionTime();
    const double lastDate = before.get_lastDate();
    const auto spots = before.get_productionSpots();
    before.save();
    const std::string text = record()->getScenarioIdleInfo("MAIN").at("cpuA");
    // The check on the raw text ties the stored names down. A renamed class or field could still
    // pass a round trip within one program, but records stored earlier would no longer match it.
    for (const char* name :
         {"currentGame.idle.status.IdleFactoryStatus", "currentGame.idle.status.IdleInfrastructureStatus",
          "currentGame.idle.status.IdleProductionSpot", "currentGame.idle.status.IdleResourceStatus",
          "\"provincesOwned\"", "\"unlockedProducts\"", "\"nextActionTime\"", "\"lastDate\"",
          "\"currentUpgradeQuantity\"", "\"leftTime\""})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    saveAndRestart();
    restore();
    auto& after = *cpuA->strategicInfo;
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(after.get_provinces(), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(after.get_unlockedProducts(), std::vector<std::string>{"SOLDIER"});
    EXPECT_DOUBLE_EQ(after.idleEngine->get_money(), money);
    EXPECT_EQ(after.idleEngine->getInfrastructureStatus("MINE")->owned, 2);
    EXPECT_EQ(after.idleEngine->getFactoryStatus("TOWN")->owned, 1);
    EXPECT_TRUE(after.idleEngine->getFactoryStatus("TOWN")->active);
    EXPECT_FALSE(after.idleEngine->getFactoryStatus("TOWN")->locked); // recomputed from the provinces
    EXPECT_TRUE(after.idleEngine->getResourceStatus("SOLDIER")->canTrain);
    EXPECT_EQ(after.getResourceCount("SOLDIER"), 1);
    // An assertion that stops the test, because the lines below index the first spot and an empty
    // list would make them read out of bounds.
    ASSERT_EQ(after.get_productionSpots().size(), spots.size());
    EXPECT_EQ(after.get_productionSpots()[0].id, spots[0].id);
    EXPECT_DOUBLE_EQ(after.get_productionSpots()[0].leftTime, spots[0].leftTime);
    EXPECT_EQ(after.get_productionSpots()[0].factory, std::optional<std::string>("TOWN"));
    EXPECT_DOUBLE_EQ(after.get_lastDate(), lastDate);
    EXPECT_TRUE(after.get_actionTimer().get_started());
    EXPECT_DOUBLE_EQ(after.get_actionTimer().get_actionTime(), actionTime);
    EXPECT_DOUBLE_EQ(after.get_actionTimer().get_totalSeconds(), 120); // 60 x 2 provinces x 1
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getOwner("P2"), cpuA);

    // A day later the first update catches the whole absence up in one step: the soldier is done.
    clock->advanceMs(24 * HOUR_MS);
    // A day is 86,400,000 / 1200 = 72,000 of cpuA's time units, far more than the soldier needs.
    // The count rises by just one, from 1 to 2, because one soldier was queued.
    after.idleEngine->update();
    EXPECT_EQ(after.getResourceCount("SOLDIER"), 2);
}

// Records that cannot be read, or that lack a factory the tables demand, reset the member and
// report a page. Differences that can be reconciled, such as an extra factory or a queue of
// another length, keep the campaign and report nothing.
TEST_F(StrategicInfoSaveTest, DamagedRecordsStartTheMemberAfresh) {
    const struct {
        const char* name;
        std::function<void(platform::Fields&)> change;
        const char* page; // "" when the record is kept
    } cases[] = {
        {"not a record",
         [](platform::Fields& f) {
             f = platform::Fields{{"x", "y"}};
         },
         "Corrupted-Save-Exception-Reset"},
        {"field of another kind", [](platform::Fields& f) { f.set("provincesOwned", "P1"); },
         "Corrupted-Save-Exception-Reset"},
        {"money not a number",
         [](platform::Fields& f) {
             auto& money = *f.find("resources")->asMap()->entries.find("MONEY")->asInstance();
             money.fields.set("owned", std::numeric_limits<double>::quiet_NaN());
         },
         "Corrupted-Save-Exception-Reset"},
        {"stock missing",
         [](platform::Fields& f) {
             auto& soldier = *f.find("resources")->asMap()->entries.find("SOLDIER")->asInstance();
             // The fields are copied across without "owned" and then swapped in, so the status
             // object stays and just its stock is missing.
             platform::Fields kept;
             for (const auto& [k, v] : soldier.fields)
                 if (k != "owned") kept.set(k, v);
             soldier.fields = kept;
         },
         "Corrupted-Save-Exception-Reset"},
        {"factory of the tables missing",
         [](platform::Fields& f) { f.set("factories", platform::StringMap{}); },
         "Corrupted-Save-Sanity-Reset-cpuA"},
        {"factory the tables no longer have",
         [](platform::Fields& f) {
             auto& map = *f.find("factories")->asMap();
             // The entry is a copy of TOWN, so it is valid in itself and differs from a usable one
             // by its unknown key alone.
             map.entries.set("GONE", *map.entries.find("TOWN"));
         },
         ""},
        {"queue shorter than the production spots",
         [](platform::Fields& f) {
             auto& spots = *f.find("productionSpots")->asArray();
             spots.resize(1);
         },
         ""},
        {"queue longer than the production spots",
         [](platform::Fields& f) {
             auto& spots = *f.find("productionSpots")->asArray();
             // The queue grows from 3 to 5 spots here and shrinks to 1 in the case before. Both
             // come back as the 3 spots that the member's economy has.
             spots.push_back(spots.back());
             spots.push_back(spots.back());
         },
         ""},
    };
    for (const auto& c : cases) {
        factions::FactionsManager::reset();
        playSomeCampaign();
        cpuA->strategicInfo->save();
        damage(c.change);
        auto& manager = zentho::gamestate::GameStateManager::get_instance();
        // Storing may still be going on after save() returns. Reading the file earlier could catch
        // its previous content and make the comparison with the copy fail.
        ASSERT_TRUE(manager.waitForSaves());
        const std::string damagedFile = slurp(manager.store().path());
        // Copies from earlier cases stay in the same directory, so a case is judged by the growth
        // of the list, not by its length.
        const auto copiesBefore = damagedCopies();
        platform::TraceCapture traces;
        restore();
        const auto copies = damagedCopies();
        if (c.page[0]) {
            EXPECT_EQ(pages, std::vector<std::string>{std::string("/player/") + c.page}) << c.name;
            EXPECT_TRUE(wasReset()) << c.name;
            // The fresh member replaces the record at the next save: the file was copied first.
            ASSERT_EQ(copies.size(), copiesBefore.size() + 1) << c.name;
            EXPECT_EQ(slurp(copies.back()), damagedFile) << c.name;
            EXPECT_TRUE(traces.contains("kept a copy as " + copies.back().string())) << c.name;
            // The value is cpuA's starting money and not the 5000.25 of the campaign, so no part
            // of the damaged record was carried over.
            EXPECT_DOUBLE_EQ(cpuA->strategicInfo->idleEngine->get_money(), 100) << c.name;
            if (std::string(c.page).find("Exception") != std::string::npos) {
                EXPECT_TRUE(traces.contains("Tarnovel-Options")) << c.name; // names the store file
            }
        } else {
            EXPECT_TRUE(pages.empty()) << c.name;
            EXPECT_FALSE(wasReset()) << c.name;
            EXPECT_EQ(copies, copiesBefore) << c.name;
            EXPECT_EQ(cpuA->strategicInfo->get_productionSpots().size(), 3u) << c.name;
            EXPECT_EQ(cpuA->strategicInfo->idleEngine->getFactoryStatus("GONE"), nullptr) << c.name;
            // The comparison works in both directions: the trace about "GONE" must appear in its
            // own case and be absent from the other kept ones. The case is recognised by the words
            // "no longer" in its name, so renaming it changes the check.
            EXPECT_EQ(traces.contains("\"GONE\""),
                      std::string(c.name).find("no longer") != std::string::npos);
        }
    }
}

TEST_F(StrategicInfoSaveTest, ARecordOfAnotherScenarioIsLeftAlone) {
    playSomeCampaign();
    cpuA->strategicInfo->save();
    // The member still belongs to "MAIN" and has a valid record there. Storing the record with
    // another current scenario makes the restore refuse it, without treating it as damaged.
    record()->set_currentScenario("FROZEN");
    zentho::gamestate::GameStateManager::get_instance().save();
    platform::TraceCapture traces;
    restore();
    EXPECT_TRUE(traces.contains(
        "******************** Can't load from another scenario *******************cpuA - MAIN"));
    EXPECT_TRUE(wasReset()); // init's own reset, nothing restored
    EXPECT_TRUE(pages.empty());
    EXPECT_TRUE(cpuA->strategicInfo->sanityCheck());
}

TEST_F(StrategicInfoSaveTest, UnsavedChangesAreDroppedByTheRestoresReRead) {
    playSomeCampaign();
    cpuA->strategicInfo->save(); // in memory only
    cpuA->strategicInfo->load(); // re-reads the store, which never got it
    // The store was emptied at the start of the campaign, so the re-read finds no record for cpuA
    // and the member starts afresh. A missing record is not a damaged one, hence no page.
    EXPECT_TRUE(wasReset());
    EXPECT_TRUE(pages.empty());
}

} // namespace
