/*
 * Fills the game's global registries with a small campaign that a test can check by hand. SetUp
 * installs a fixed clock, random source and data folder, empties the registries and creates the
 * resources, buildings, products and provinces. The members are not part of SetUp: a test calls
 * buildMembers or buildMembersWithUnits, and until then the provinces carry owner ids that no
 * member answers to. Nearly all state lives in singletons, so the same reset runs before and after
 * each test. The row helpers feed the game's own constructors with text cells, as a table would.
 */
#pragma once

// A tiny scenario built from rows in memory: two strategic resources, one infrastructure, one
// factory with two products, four provinces and three members in two factions, on a hand-driven
// clock and a saved game in a temporary folder.

#include "../../support/TempDir.h"
#include "../UnitTableFixture.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/Faction.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/StaticSettings.h"
#include "platform/RecordRegistry.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "platform/tween/Tweener.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

using zentho::config::RowMap;

// Each value is copied into a string and stays text, so numbers are written as the tables write
// them, with a decimal comma: "1,00E+01" is 10. A repeated key keeps its last value, and a null
// value is not allowed.
inline RowMap row(std::initializer_list<std::pair<const char*, const char*>> cells) {
    RowMap r;
    for (auto [k, v] : cells)
        r[k] = std::string(v);
    return r;
}

// The id doubles as the name, so looking a member up by either uses the same text. The yes/no and
// number arguments are cell texts too: cpu is "TRUE" or "FALSE", ticks and spots are digits.
inline RowMap memberRow(const char* id, const char* cpu, const char* faction, const char* army = "",
                        const char* ticks = "1", const char* spots = "3") {
    return row({{"ID", id},
                {"NAME", id},
                {"COLOR", "red"},
                {"ICOLOR", "0xff0000"},
                {"AVATAR", "a"},
                {"CPU", cpu},
                {"PRIMARY", "FALSE"},
                {"AI", "simple"},
                {"FACTION", faction},
                {"PRODUCTION_SPOTS", spots},
                {"MONEY_BASE", "1,00E+02"},
                {"UPDATE_TICKS", ticks},
                {"INITIAL_ARMY", army},
                {"ACTION_BASE", "60"},
                {"ACTION_MULT", "1"},
                {"ACTION_FUNC", "LINEAL"}});
}

// Collects the bus events of the given types, in order, as "type|detail" texts.
class BusLog {
public:
    // The handler holds this log's address, so the log must not be copied or moved once it
    // listens. The detail function is called without a check, so an empty one throws at the first
    // event. Calls add up: several types share one list, which shows their order relative to each
    // other.
    void listen(const std::string& type, std::function<std::string(platform::Event&)> detail) {
        _subscriptions += currentGame::events::MainEventDispatcher::get_instance().addEventListener(
            type, [this, type, detail](platform::Event& e) { lines.push_back(type + "|" + detail(e)); });
    }
    std::vector<std::string> lines;

private:
    // Declared after the lines, so it is destroyed before them.
    platform::Subscriptions _subscriptions;
};

class CampaignFixture : public ::testing::Test {
protected:
    // 3,600,000 milliseconds, kept as a double so that half an hour can be written 0.5 * HOUR_MS.
    static constexpr double HOUR_MS = 3600.0 * 1000.0;

    // The order matters. Clock, random source and data folder go in first, so that whatever is
    // created afterwards reads the test's own. The reset comes before the game state, the
    // analytics client and the catalogue, because it would wipe them.
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>(1'700'000'000.0, 0.0);
        platform::Services::setClock(clock);
        // A fixed seed gives the same draws on every run, so expected results can be exact.
        platform::Services::setRandom(std::make_shared<platform::SeededRandom>(11));
        // Keeps saved games out of the player's real data folder.
        platform::UserDataDir::setOverride(dataDir);
        resetSingletons();
        zentho::gamestate::GameStateManager::get_instance().init(
            std::make_shared<currentGame::gamestate::GameState>());
        zentho::facades::AnalyticsFacade::get_instance().init("test", "test");
        // The client writes into this fixture, so it must not outlive it; the reset in TearDown
        // drops the facade while the fixture still exists.
        zentho::facades::AnalyticsFacade::get_instance().setClient(
            [this](const std::string& p) { pages.push_back(p); });
        buildCatalogue();
    }

    // The clock and folder overrides go last, so that anything the singletons do while being reset
    // still meets the test's clock and folder. The unit factory and unit table are reset here
    // because resetSingletons leaves them alone. The member pointers dangle once the factions are
    // gone.
    void TearDown() override {
        currentGame::factions::FactionsManager::reset();
        currentGame::mapElements::units::UnitFactory::reset();
        currentGame::config::UnitsConfig::reset();
        resetSingletons();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }

    // Shared by SetUp and TearDown: the first call guards against leftovers of another test in the
    // same process, the second leaves nothing behind. A further singleton that the fixture fills
    // belongs in this list.
    static void resetSingletons() {
        using namespace currentGame::idle;
        currentGame::factions::FactionsManager::reset();
        currentGame::provinces::ProvincesManager::reset();
        buildings::IdleFactory::reset();
        buildings::IdleInfrastructure::reset();
        resources::IdleProduct::reset();
        resources::IdleResource::reset();
        resources::IdleStrategicResource::reset();
        currentGame::events::MainEventDispatcher::reset();
        platform::Tweener::reset();
        zentho::facades::AnalyticsFacade::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::RecordRegistry::reset();
        currentGame::settings::StaticSettings::reset();
        currentGame::media::MediaPlayer::reset();
    }

    // Rows come before the rows that name them: resources first, then the buildings that need or
    // generate them, then the products of TOWN. By its formulas MINE at level 3 costs 10 x 8 = 80
    // and earns 2 x 3 = 6.
    void buildCatalogue() {
        using namespace currentGame::idle;
        resources::IdleResource::create(row({{"ID", "MONEY"}, {"NAME", "Money"}, {"IS_UNIT", "NO"}}));
        resources::IdleResource::create(row({{"ID", "SOLDIER"}, {"NAME", "Soldier"}, {"IS_UNIT", "YES"}}));
        resources::IdleResource::create(row({{"ID", "ARCHER"}, {"NAME", "Archer"}, {"IS_UNIT", "YES"}}));
        resources::IdleStrategicResource::create(row({{"ID", "ROCK"}, {"NAME", "Rock"}, {"ORDER", "1"}}));
        resources::IdleStrategicResource::create(row({{"ID", "WOOD"}, {"NAME", "Wood"}, {"ORDER", "2"}}));
        // Level L costs 10 x 2^L and earns 2 x L per time unit.
        buildings::IdleInfrastructure::create(row({{"ORDER", "1"},
                                                   {"ID", "MINE"},
                                                   {"NAME", "Mine"},
                                                   {"BASE_COST", "1,00E+01"},
                                                   {"COST_MULT", "2"},
                                                   {"COST_FUNC", "EXP"},
                                                   {"BASE_INCOME", "2"},
                                                   {"INCOME_MULT", "1"},
                                                   {"INCOME_FUNC", "LINEAL"},
                                                   {"GENERATES", "MONEY"},
                                                   {"NEEDS", "ROCK"},
                                                   {"MAX_LEVEL", "-1"}}));
        // Level L costs 50 x 1^L; at most level 2.
        auto* town = buildings::IdleFactory::create(row({{"ORDER", "1"},
                                                         {"ID", "TOWN"},
                                                         {"NAME", "Town"},
                                                         {"NEEDS", "WOOD"},
                                                         {"BASE_COST", "50"},
                                                         {"COST_MULT", "1"},
                                                         {"COST_FUNC", "EXP"},
                                                         {"MAX_LEVEL", "2"}}));
        // SOLDIER and ARCHER reuse the ids of the unit resources created above, so the ids must
        // stay in step.
        for (auto [id, cost, time, level] :
             {std::tuple{"SOLDIER", "20", "30", 1}, std::tuple{"ARCHER", "40", "50", 2}}) {
            resources::IdleProduct::create(row({{"ID", id},
                                                {"COST", cost},
                                                {"BUILD_TIME", time},
                                                {"MAINT_COST", "1"},
                                                {"MAINT_COST_PERCENT_MIN", "0,25"},
                                                {"MAINT_COST_PERCENT_EASING", "50"},
                                                {"ROLE", "INFANTRY"},
                                                {"FACTORY", "TOWN"},
                                                {"FACTORY_LEVEL", "1"}}));
            // SOLDIER is tied to level 1 and ARCHER to level 2, the highest TOWN can reach.
            town->addProduct(id, level);
        }
        // The links form a ring, P1-P2-P4-P3-P1, and each is listed from both ends; P1 and P4 do
        // not touch, nor do P2 and P3. The human borders its ally in P2 and its enemy in P3. It
        // holds rock but no wood, while cpuA and cpuB each hold both. The owner ids must match
        // those in buildMembers.
        auto& provinces = currentGame::provinces::ProvincesManager::get_instance();
        const std::tuple<const char*, const char*, const char*, const char*> table[] = {
            {"P1", "P2,P3", "ROCK:1", "human"},
            {"P2", "P1,P4", "ROCK:1,WOOD:1", "cpuA"},
            {"P3", "P1,P4", "WOOD:1", "cpuB"},
            {"P4", "P2,P3", "ROCK:1", "cpuB"},
        };
        for (auto [id, links, resources, owner] : table)
            provinces.addProvince(
                std::make_unique<currentGame::provinces::Province>(row({{"ID", id},
                                                                        {"NAME", id},
                                                                        {"MAP", "maps/x.tmx"},
                                                                        {"CONNECTS_TO", links},
                                                                        {"STRATEGIC_RESOURCES", resources},
                                                                        {"OWNER", owner},
                                                                        {"GATEWAY_TO", ""}})));
    }

    // One more infrastructure earning money, needing rock: level L costs baseCost x costMult^L.
    static void addInfrastructure(const char* id, const char* baseCost, const char* costMult = "1") {
        // With the default multiplier the price stays flat: a base of 7 costs 7 at each level,
        // while a multiplier of 3 gives 7, 21, 63 for levels 0 to 2. Infrastructures added here
        // share order 2, after MINE.
        currentGame::idle::buildings::IdleInfrastructure::create(row({{"ORDER", "2"},
                                                                      {"ID", id},
                                                                      {"NAME", id},
                                                                      {"BASE_COST", baseCost},
                                                                      {"COST_MULT", costMult},
                                                                      {"COST_FUNC", "EXP"},
                                                                      {"BASE_INCOME", "1"},
                                                                      {"INCOME_MULT", "1"},
                                                                      {"INCOME_FUNC", "LINEAL"},
                                                                      {"GENERATES", "MONEY"},
                                                                      {"NEEDS", "ROCK"},
                                                                      {"MAX_LEVEL", "-1"}}));
    }

    // A unit table of the given kinds and a unit factory that knows only them, then the members.
    void buildMembersWithUnits(const std::vector<tarnovel_test::UnitSpec>& units,
                               const char* humanSpots = "3") {
        // The table is loaded before the factory is dropped, so the next factory is created with
        // the new table already in place. The members come last and start with no army.
        currentGame::config::UnitsConfig::get_instance().loadData(tarnovel_test::unitTable(units));
        currentGame::mapElements::units::UnitFactory::reset();
        buildMembers("", "1", humanSpots);
    }

    // Factions "blue" (human, cpuA) and "red" (cpuB).
    void buildMembers(const char* humanArmy = "", const char* ticks = "1", const char* humanSpots = "3") {
        using namespace currentGame::factions;
        // Meant to be called once per test, after SetUp. Both factions are added before the
        // members that name them. The tick count goes to all three members, but the army and the
        // production spots to the human alone; the computer members keep 3 spots and no army.
        auto& factions = FactionsManager::get_instance();
        factions.addFaction(std::make_unique<Faction>("blue", ""));
        factions.addFaction(std::make_unique<Faction>("red", ""));
        // The manager takes over the member and hands back a plain pointer, which the fixture
        // keeps without owning it.
        human = factions.addMemberToFaction(
            std::make_unique<FactionMember>(memberRow("human", "FALSE", "blue", humanArmy, ticks, humanSpots),
                                            "MAIN"),
            "blue");
        cpuA = factions.addMemberToFaction(
            std::make_unique<FactionMember>(memberRow("cpuA", "TRUE", "blue", "", ticks), "MAIN"), "blue");
        cpuB = factions.addMemberToFaction(
            std::make_unique<FactionMember>(memberRow("cpuB", "TRUE", "red", "", ticks), "MAIN"), "red");
    }

    // Asks the manager on each call instead of keeping the pointer from SetUp, so a test that
    // installs another state gets that one.
    std::shared_ptr<currentGame::gamestate::GameState> record() const {
        return zentho::gamestate::GameStateManager::get_instance()
            .get_gameStateAs<currentGame::gamestate::GameState>();
    }

    // The same object the services hold, so moving it moves time for the game code as well.
    std::shared_ptr<platform::ManualClock> clock;
    // Must stay declared before dataDir, whose initializer calls it.
    TempDir tempDir;
    const std::filesystem::path dataDir = tempDir.path();
    std::vector<std::string> pages;
    // This and the two pointers below are null until the members are built.
    currentGame::factions::FactionMember* human = nullptr;
    currentGame::factions::FactionMember* cpuA = nullptr;
    currentGame::factions::FactionMember* cpuB = nullptr;
};

} // namespace testsupport
