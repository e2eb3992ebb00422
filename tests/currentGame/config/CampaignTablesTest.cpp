/*
 * Feeds small CSV texts to the faction, member and province loaders and reads the outcome back
 * from the two registries they fill. A member row names its faction, so the faction table goes in
 * first; provinces are tested without either. Loaders and registries are singletons that outlive a
 * test, so the fixture empties them after each one.
 */
#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/config/FactionsConfig.h"
#include "currentGame/config/ProvincesConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

using namespace currentGame;
using config::FactionMembersConfig;
using config::FactionsConfig;
using config::ProvincesConfig;

namespace {
struct CampaignTablesTest : ::testing::Test {
    // destroy() runs on the live registry before reset(). The tests set scenarioId directly as a
    // static, so it is cleared by hand too.
    void TearDown() override {
        factions::FactionsManager::get_instance().destroy();
        factions::FactionsManager::reset();
        provinces::ProvincesManager::reset();
        FactionsConfig::reset();
        FactionMembersConfig::reset();
        ProvincesConfig::reset();
        FactionMembersConfig::scenarioId.clear();
    }
};
const char* kMembersHeader = "ID,NAME,COLOR,ICOLOR,AVATAR,CPU,PRIMARY,AI,FACTION,PRODUCTION_SPOTS,MONEY_BASE,"
                             "UPDATE_TICKS,INITIAL_ARMY,ACTION_BASE,ACTION_MULT,ACTION_FUNC";
// The row brings its own leading line end, so rows can be chained after a header that has none.
// Cells with a comma inside are quoted: "4,00E+01" is the single number 40.
std::string member(const std::string& id, const std::string& cpu, const std::string& faction) {
    return "\r\n" + id + "," + id + ",red,0xC8302C,Avatars/X," + cpu + ",FALSE,simple," + faction +
           ",2,\"4,00E+01\",10,\"SOLDIER:3,GENERAL:1\",\"1,20E+02\",\"1,15\",EXP";
}
} // namespace

TEST_F(CampaignTablesTest, MembersJoinTheirFactionsAndAMissingFactionDropsOnlyThatMember) {
    FactionsConfig::get_instance().loadData("ID,ICON\r\nKingdom,k.png\r\nHorde,h.png");
    FactionMembersConfig::scenarioId = "MAIN";
    platform::TraceCapture traces;
    FactionMembersConfig::get_instance().loadData(
        std::string(kMembersHeader) + member("player1", "FALSE", "Kingdom") +
        member("lost", "TRUE", "Nowhere") + member("cpu1", "true", "Horde") +
        member("cpu2", "TRUE", "Horde"));
    auto& registry = factions::FactionsManager::get_instance();
    EXPECT_TRUE(traces.contains("Faction not found! Nowhere"));
    EXPECT_EQ(registry.getMemberByName("lost"), nullptr);
    // Row order, not name order, is expected: sorted ids would put cpu1 before player1.
    std::vector<std::string> ids;
    for (auto* m : registry.getAllMembers())
        ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"player1", "cpu1", "cpu2"}));
    EXPECT_FALSE(registry.getMemberByName("cpu1")->cpuControlled); // "true" is not "TRUE"
    EXPECT_TRUE(registry.getMemberByName("cpu2")->cpuControlled);
    EXPECT_TRUE(registry.areEnemies("player1", "cpu1"));
}

TEST_F(CampaignTablesTest, ProvincesKeepRowOrderAndTheirGateways) {
    // The rows are out of id order on purpose, so a registry sorted by id would fail. The last row
    // ends in a comma, which gives P3 an empty gateway cell.
    ProvincesConfig::get_instance().loadData(
        "ID,NAME,MAP,CONNECTS_TO,STRATEGIC_RESOURCES,OWNER,GATEWAY_TO\r\n"
        "P2,Ironfjord,maps/mapP2.tmx,P1,IRON:1,cpu2,\r\n"
        "P1,Landing,maps/mapTutorial.tmx,\"P2,P3\",\"WOOD:1,ROCK:1\",cpu2,MAIN\r\n"
        "P3,Pinewatch,maps/mapP3.tmx,P1,\"ROCK:1,WOOD:1,SWORD:1\",cpu3,");
    auto& registry = provinces::ProvincesManager::get_instance();
    EXPECT_EQ(registry.allProvincesIds(), (std::vector<std::string>{"P2", "P1", "P3"}));
    EXPECT_EQ(registry.getProvinceById("P1")->gatewayTo, "MAIN");
    EXPECT_EQ(registry.getProvinceById("P3")->gatewayTo, "");
    EXPECT_EQ(registry.getProvinceById("P1")->getNeighbours(), (std::vector<std::string>{"P2", "P3"}));
    EXPECT_EQ(registry.getProvinceById("P3")->get_strategicResources().at("SWORD"), 1);
}
