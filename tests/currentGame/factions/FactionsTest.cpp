/*
 * Covers the faction registry and what its members do over a campaign: joining, telling friend
 * from foe, taking turns, holding provinces, and choosing units and targets. The fixture registers
 * human and cpuA in one faction and cpuB in an opposing one, and the provinces are P1 to P4.
 * Registry, provinces, unit table and game state are shared singletons, so tests first reset the
 * parts they depend on. Strategic info ties them together: it records a member's provinces and
 * stock, which the later choices read.
 */
#include "../support/CampaignFixture.h"

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"
#include "currentGame/factions/iterator/FactionMemberEndlessIterator.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "platform/Trace.h"

using namespace currentGame;
using factions::FactionsManager;

namespace {

class FactionsTest : public testsupport::CampaignFixture {
protected:
    // The base set-up comes first and the members are built on top of it, so every test starts
    // with human, cpuA and cpuB registered in that order.
    void SetUp() override {
        CampaignFixture::SetUp();
        buildMembers();
    }
    FactionsManager& registry() { return FactionsManager::get_instance(); }
};

TEST_F(FactionsTest, RegistryRefusesDuplicatesAndUnknownFactions) {
    platform::TraceCapture traces;
    EXPECT_EQ(registry().addFaction(std::make_unique<factions::Faction>("blue", "other")), nullptr);
    EXPECT_TRUE(traces.contains("Faction already added!"));
    // The twin shares the id "human" but is computer controlled, so the flag checked below tells
    // which of the two was kept.
    auto twin =
        std::make_unique<factions::FactionMember>(testsupport::memberRow("human", "TRUE", "blue"), "MAIN");
    EXPECT_EQ(registry().addMemberToFaction(std::move(twin), "blue"), nullptr);
    EXPECT_TRUE(traces.contains("Member already found! human"));
    EXPECT_FALSE(registry().getMemberByName("human")->cpuControlled); // the first stays
    auto stray =
        std::make_unique<factions::FactionMember>(testsupport::memberRow("stray", "TRUE", "green"), "MAIN");
    EXPECT_EQ(registry().addMemberToFaction(std::move(stray), "green"), nullptr);
    EXPECT_TRUE(traces.contains("Faction not found! green"));
    EXPECT_EQ(registry().getMemberByName("stray"), nullptr);
    EXPECT_EQ(registry().getAllMembers(), (std::vector<factions::FactionMember*>{human, cpuA, cpuB}));
    EXPECT_EQ(registry().get_primaryPlayer(), nullptr); // found by the id "player1" only
}

TEST_F(FactionsTest, MembersReadTheirRowExactly) {
    // Only the exact text "TRUE" makes a computer player; lower case or a trailing space gives a
    // human. The facing direction follows the same flag.
    const struct {
        const char* cpu;
        bool computer;
    } cases[] = {{"TRUE", true}, {"true", false}, {"", false}, {"TRUE ", false}};
    for (const auto& c : cases) {
        factions::FactionMember member(testsupport::memberRow("m", c.cpu, "blue"), "MAIN");
        EXPECT_EQ(member.cpuControlled, c.computer) << '"' << c.cpu << '"';
        EXPECT_EQ(member.tacticalInfo->faceLeft, c.computer);
    }
    EXPECT_EQ(human->icolor, 0xff0000);
    EXPECT_NE(human->tacticalInfo->aiDirector, nullptr); // "simple" names a battle director
}

TEST_F(FactionsTest, EnemiesAreMembersOfDifferentFactions) {
    // Two unknown names count as allies, since neither has a faction and so nothing differs. One
    // unknown name against a real member does differ and makes them enemies.
    const struct {
        const char *a, *b;
        bool enemies;
    } cases[] = {{"human", "cpuA", false},
                 {"human", "cpuB", true},
                 {"human", "human", false},
                 {"human", "nobody", true},
                 {"nobody", "ghost", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(registry().areEnemies(c.a, c.b), c.enemies) << c.a << " " << c.b;
        EXPECT_EQ(registry().areAllies(c.a, c.b), !c.enemies) << c.a << " " << c.b;
    }
    platform::TraceCapture traces;
    registry().areEnemies("nobody", "human");
    EXPECT_TRUE(traces.contains("Member nobody has not faction!"));
}

TEST_F(FactionsTest, RoundRobinStartsWithTheSecondMemberOfItsSnapshot) {
    // Created before "late" joins, so the newcomer must not appear in its rounds.
    factions::FactionMemberEndlessIterator members;
    registry().addMemberToFaction(
        std::make_unique<factions::FactionMember>(testsupport::memberRow("late", "TRUE", "red"), "MAIN"),
        "red");
    std::vector<std::string> order;
    // Seven steps make two full rounds of three and one more, which shows the order repeating
    // across the wrap.
    for (int i = 0; i < 7; ++i)
        order.push_back(members.next()->id);
    EXPECT_EQ(order, (std::vector<std::string>{"cpuA", "cpuB", "human", "cpuA", "cpuB", "human", "cpuA"}));
    FactionsManager::reset();
    // With no members at all, next() returns null, so a caller must check before using the result.
    factions::FactionMemberEndlessIterator none;
    EXPECT_EQ(none.next(), nullptr);
}

TEST_F(FactionsTest, ScenarioStartHandsOutProvincesAndRestoresEveryMember) {
    testsupport::BusLog log;
    // Listening has to start before the provinces are handed out, because the messages are sent
    // during that step. The four messages match the four provinces.
    log.listen(events::TextMessageEvent::EVENT_TEXT_MESSAGE,
               [](platform::Event& e) { return static_cast<events::TextMessageEvent&>(e).message; });
    registry().resetAllStrategicInfos();
    registry().preAssignProvinces();
    EXPECT_EQ(log.lines.size(), 4u);
    // cpuB receives two provinces but still has a single entry, so the count follows members and
    // not provinces.
    EXPECT_EQ(record()->getScenarioIdleInfo("MAIN").size(), 3u); // every member written once
    EXPECT_EQ(cpuB->strategicInfo->get_provinces(), (std::vector<std::string>{"P3", "P4"}));
    zentho::gamestate::GameStateManager::get_instance().save();
    platform::TraceCapture traces;
    // Runs after the save, and must leave human with the same P1 that was handed out before it.
    registry().initAllStrategicInfos();
    EXPECT_EQ(human->strategicInfo->get_provinces(), std::vector<std::string>{"P1"});
    EXPECT_TRUE(traces.contains("P2 - cpuA"));
    EXPECT_FALSE(traces.contains("y ahora?"));
    EXPECT_NE(cpuA->strategicInfo->aiDirector, nullptr);
    // A human has no strategic AI director, only the idle one, so code that uses aiDirector must
    // allow for null.
    EXPECT_EQ(human->strategicInfo->aiDirector, nullptr);
    EXPECT_NE(human->strategicInfo->idleAIDirector, nullptr);
    EXPECT_FALSE(registry().isCPUDestroyed());
    // Human already holds P1, so these three calls leave both computers, the allied cpuA included,
    // without a province.
    provinces::ProvincesManager::get_instance().assignProvince(human, "P2", false);
    provinces::ProvincesManager::get_instance().assignProvince(human, "P3", false);
    provinces::ProvincesManager::get_instance().assignProvince(human, "P4", false);
    EXPECT_TRUE(registry().isCPUDestroyed());
}

TEST_F(FactionsTest, MembersDeployInTheirZones) {
    // Clears earlier holdings, so that P1 is the one province owned when the zones are checked.
    human->strategicInfo->reset();
    human->strategicInfo->assignProvince("P1", false);
    mapElements::buildings::Building castle(mapElements::buildings::attributes::BuildingType::CITY,
                                            std::nullopt, std::nullopt);
    castle.objectiveName = "Castle-2";
    // The building is passed by address and lives on the stack, so it must stay alive for the
    // canDeployIn calls below.
    human->tacticalInfo->addBuilding(&castle);
    // A zone is open if it is the member's own id, a province it holds or the objective name of
    // one of its buildings. "PTutorial" is open without being owned, while an ally's id is not.
    for (auto [zone, allowed] :
         {std::pair{"PTutorial", true}, std::pair{"human", true}, std::pair{"P1", true},
          std::pair{"Castle-2", true}, std::pair{"P2", false}, std::pair{"cpuA", false}})
        EXPECT_EQ(human->canDeployIn(zone), allowed) << zone;
}

TEST_F(FactionsTest, RandomPicksDrawFromTheStock) {
    // SOLDIER has attack and defence values; ARCHER has zeros in all of them, which gives it no
    // weight in a rated draw.
    config::UnitsConfig::get_instance().loadData(
        "ID,NAME,ROLE,UNIT_TYPE,CATEGORY,ARMATURE,ATK_SOFT,ATK_HARD,ATK_MAGIC,ATK_TYPE,ARMOR_TYPE,DEF_GROUND,"
        "CRITICAL,"
        "FIRST_ATTACK,MIN_ATK_RNG,MAX_ATK_RNG,AMMO,MOV_RNG,FUEL,MOV_TYPE,ABILITIES\r\n"
        "SOLDIER,S,INFANTRY,GROUND,INFANTRY,A,4,2,0,SWORD,SOFT,3,0,0,1,1,1,3,9,FOOT,\r\n"
        "ARCHER,A,INFANTRY,GROUND,INFANTRY,A,0,0,0,ARROW,SOFT,0,0,0,1,2,1,3,9,FOOT,");
    auto& info = *cpuA->strategicInfo;
    info.reset();
    EXPECT_TRUE(cpuA->getRandomAvailableUnits(6).empty());
    info.idleEngine->forceProductCreation("SOLDIER");
    info.idleEngine->forceProductCreation("SOLDIER");
    info.idleEngine->forceProductCreation("ARCHER"); // rated 0: never drawn by weight
    // The draw is random, so it is repeated. The stock holds three units, which caps the result
    // even though six are asked for.
    for (int round = 0; round < 20; ++round) {
        const auto weighted = cpuA->getRandomAvailableUnits(6);
        EXPECT_LE(weighted.size(), 3u);
        for (const auto& kind : weighted)
            EXPECT_EQ(kind, "SOLDIER");
    }
    // With both flags set the whole stock comes back in random order, hence the sort. All three
    // units are still there after twenty draws, so picking does not use up the stock.
    auto shuffled = cpuA->getRandomAvailableUnits(6, true, true);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<std::string>{"ARCHER", "SOLDIER", "SOLDIER"}));
    EXPECT_EQ(cpuA->getRandomAvailableUnits(2, true, true).size(), 2u);
    // Computers at Easy and Normal field a plain shuffle, so the unrated archer can come out.
    bool archerSeen = false;
    // If each pick is even among three units, the chance of missing the archer thirty times is
    // (2/3)^30, about 1 in 190,000.
    for (int round = 0; round < 30; ++round)
        for (const auto& kind : factions::StrategicInfoUtils::getRandomOrderedUnits(
                 1, *cpuA, settings::DifficultyMode::DIFFICULT_NORMAL))
            archerSeen |= kind == "ARCHER";
    EXPECT_TRUE(archerSeen);
    // The fixture's own set-up is not relied on to drop this table, so it is cleared here.
    config::UnitsConfig::reset();
}

TEST_F(FactionsTest, AttackableProvincesAreEnemyNeighboursListedOnce) {
    // Starts from members without provinces, so only the assignments below decide the result.
    registry().resetAllStrategicInfos();
    auto& provinces = provinces::ProvincesManager::get_instance();
    provinces.assignProvince(human, "P1", false);
    provinces.assignProvince(cpuB, "P2", false);
    provinces.assignProvince(cpuB, "P3", false);
    provinces.assignProvince(cpuA, "P4", false);
    // P4 borders both of cpuB's provinces; P1 is the human's, an enemy of cpuB.
    EXPECT_EQ(factions::StrategicInfoUtils::getAttackableProvinces(*cpuB),
              (std::vector<std::string>{"P1", "P4"}));
    // cpuA, the human's ally, faces cpuB on both of P4's neighbours.
    EXPECT_EQ(factions::StrategicInfoUtils::getAttackableProvinces(*cpuA),
              (std::vector<std::string>{"P2", "P3"}));
    // P1 borders both P2 and P3. Once P2 belongs to an ally, only P3 is left for human to attack.
    provinces.assignProvince(cpuA, "P2", false);
    EXPECT_EQ(factions::StrategicInfoUtils::getAttackableProvinces(*human), std::vector<std::string>{"P3"});
}

} // namespace
