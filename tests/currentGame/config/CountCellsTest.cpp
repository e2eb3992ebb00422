// Count cells name what the game allocates or loops over: a value past its bound skips its row with
// a trace naming the file, the row and the cell, instead of exhausting memory or time.
#include "../../support/TempDir.h"
#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/config/FactionsConfig.h"
#include "currentGame/config/IdleFactoriesConfig.h"
#include "currentGame/config/IdleInfrastructuresConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/config/ProvincesConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

using namespace currentGame;

namespace {

// Gives each test its own assets folder on disk and empty registries, so tables go through the
// same load-by-path route as the game's and traces can name a real path.
struct CountCellsTest : ::testing::Test {
    void SetUp() override {
        // The folder must exist before table() writes, since an ofstream doesn't create
        // directories.
        std::filesystem::create_directories(assets.path() / "config");
        // Loaders are given paths that start with "assets/", while the files lie in the temporary
        // folder; this variable ties the two together.
        setenv("TARNOVEL_ASSETS", assets.path().c_str(), 1);
        reset();
    }
    void TearDown() override {
        reset();
        unsetenv("TARNOVEL_ASSETS");
    }
    // Runs before and after the test and also between the cases of its loop, so a row kept by one
    // case can't satisfy the checks of the next. The faction registry is destroyed through its
    // live instance before it is reset.
    static void reset() {
        factions::FactionsManager::get_instance().destroy();
        factions::FactionsManager::reset();
        provinces::ProvincesManager::reset();
        idle::buildings::IdleFactory::reset();
        idle::buildings::IdleInfrastructure::reset();
        idle::resources::IdleProduct::reset();
        config::FactionsConfig::reset();
        config::FactionMembersConfig::reset();
        config::ProvincesConfig::reset();
        config::IdleFactoriesConfig::reset();
        config::IdleInfrastructuresConfig::reset();
        config::IdleUnitsConfig::reset();
    }
    // Writes the table under the assets folder; the path the game loads it by.
    std::string table(const std::string& file, const std::string& text) {
        // Binary mode keeps each "\r\n" as written on any platform. The stream is a temporary that
        // closes at the end of this statement, so the file is complete before a loader opens it.
        std::ofstream(assets.path() / "config" / file, std::ios::binary) << text;
        return "assets/config/" + file;
    }
    testsupport::TempDir assets;
};

const std::string kMembersHeader = "ID,NAME,COLOR,ICOLOR,AVATAR,CPU,PRIMARY,AI,FACTION,PRODUCTION_SPOTS,"
                                   "MONEY_BASE,UPDATE_TICKS,INITIAL_ARMY,ACTION_BASE,ACTION_MULT,ACTION_FUNC";
// The faction is fixed to Horde, so that faction has to be loaded before any table built from
// these rows. The army text is put in quotes because its pairs are separated by commas.
std::string member(const std::string& id, const std::string& spots, const std::string& ticks,
                   const std::string& army) {
    return "\r\n" + id + "," + id + ",red,0xC8302C,Avatars/X,TRUE,FALSE,simple,Horde," + spots +
           ",\"4,00E+01\"," + ticks + ",\"" + army + "\",\"1,20E+02\",\"1,15\",EXP";
}
const std::string kFactoriesHeader = "ORDER,ID,NAME,NEEDS,BASE_COST,COST_MULT,COST_FUNC,MAX_LEVEL";
const std::string kInfrastructureHeader = "ORDER,ID,NAME,BASE_COST,COST_MULT,COST_FUNC,BASE_INCOME,INCOME_"
                                          "MULT,INCOME_FUNC,GENERATES,NEEDS,MAX_LEVEL";
const std::string kUnitsHeader = "ID,FACTORY,FACTORY_LEVEL,COST,BUILD_TIME,MAINT_COST,MAINT_COST_PERCENT_MIN,"
                                 "MAINT_COST_PERCENT_EASING,ROLE";

} // namespace

TEST_F(CountCellsTest, ACountPastItsBoundSkipsItsRowWithATraceNamingFileRowAndCell) {
    // Without Horde the good member would be dropped for its faction, and the case would fail for
    // the wrong reason.
    config::FactionsConfig::get_instance().loadData("ID,ICON\r\nHorde,h.png");
    config::FactionMembersConfig::scenarioId = "MAIN";
    auto memberTable = [this](const std::string& bad) {
        // The good row carries large values that must still be accepted, a negative tick count
        // among them. It is row 2 and the bad one row 3, as the header counts as row 1.
        const auto path = table("Faction Members.csv",
                                kMembersHeader + member("good", "1000", "-100000", "SOLDIER:1000") + bad);
        config::FactionMembersConfig::get_instance().load(path);
        return path;
    };
    // Looks at the good row's values as well as its presence, so a loader that clamped them or
    // refused the whole table would fail here.
    auto memberSkipped = [] {
        auto& registry = factions::FactionsManager::get_instance();
        auto* good = registry.getMemberByName("good");
        return good && good->strategicInfo->idleEngine->maxProductionSpots == 1000 &&
               good->strategicInfo->get_initialArmy().at("SOLDIER") == 1000 &&
               !registry.getMemberByName("bad");
    };
    // With an empty argument the table holds just TOWN, which the unit case uses to get its
    // factory.
    auto factoryTable = [this](const std::string& bad) {
        const auto path = table("Idle Factories.csv",
                                kFactoriesHeader + "\r\n1,TOWN,Town,WOOD,50,\"2,2\",EXP,100000\r\n" + bad);
        config::IdleFactoriesConfig::get_instance().load(path);
        return path;
    };
    // load hands back the path because the trace must name that very file. skipped is called after
    // load and reads only the registries.
    const struct {
        const char* cell;
        std::function<std::string()> load; // the path of the table loaded
        std::function<bool()> skipped;     // the bad row is gone, the good one kept
    } cases[] = {
        {"PRODUCTION_SPOTS", [&] { return memberTable(member("bad", "2000000000", "10", "")); },
         memberSkipped},
        {"UPDATE_TICKS", [&] { return memberTable(member("bad", "2", "-2000000000", "")); }, memberSkipped},
        {"INITIAL_ARMY", [&] { return memberTable(member("bad", "2", "10", "SOLDIER:3,OGRE:2000000000")); },
         memberSkipped},
        {"STRATEGIC_RESOURCES",
         [&] {
             // The bound works on both signs: -1000 passes for P1, while P2 asks for 2147483647,
             // the largest 32-bit int.
             const auto path =
                 table("Provinces.csv", "ID,NAME,MAP,CONNECTS_TO,STRATEGIC_RESOURCES,OWNER,GATEWAY_TO"
                                        "\r\nP1,One,m.tmx,P2,\"WOOD:1000,ROCK:-1000\",good,"
                                        "\r\nP2,Two,m.tmx,P1,\"WOOD:1,ROCK:2147483647\",bad,");
             config::ProvincesConfig::get_instance().load(path);
             return path;
         },
         [] {
             auto& registry = provinces::ProvincesManager::get_instance();
             return registry.getProvinceById("P1") && !registry.getProvinceById("P2");
         }},
        {"MAX_LEVEL", [&] { return factoryTable("2,FORT,Fort,ROCK,50,\"2,2\",EXP,2000000000"); },
         [] {
             return idle::buildings::IdleFactory::get("TOWN") && !idle::buildings::IdleFactory::get("FORT");
         }},
        {"MAX_LEVEL",
         [&] {
             // The two rows sit close to the limits: -1 is accepted, and 100001 is one more than
             // the 100000 that TOWN gets away with in the factory table.
             const auto path = table("Idle Infrastructure.csv",
                                     kInfrastructureHeader +
                                         "\r\n1,MINE,Mine,15,\"1,15\",EXP,1,1,LINEAL,MONEY,ROCK,-1"
                                         "\r\n2,MILL,Mill,15,\"1,15\",EXP,1,1,LINEAL,MONEY,WOOD,100001");
             config::IdleInfrastructuresConfig::get_instance().load(path);
             return path;
         },
         [] {
             return idle::buildings::IdleInfrastructure::get("MINE") &&
                    !idle::buildings::IdleInfrastructure::get("MILL");
         }},
        {"FACTORY_LEVEL",
         [&] {
             // Units attach to a factory that is already registered, so TOWN goes in first. Its
             // maximum of 100000 also leaves room for PEASANT at level 100000.
             factoryTable("");
             const auto path =
                 table("Idle Units.csv", kUnitsHeader +
                                             "\r\nPEASANT,TOWN,100000,20,14,\"0,2\",\"0,25\",50,INFANTRY"
                                             "\r\nKNIGHT,TOWN,2000000000,20,14,\"0,2\",\"0,25\",50,INFANTRY");
             config::IdleUnitsConfig::get_instance().load(path);
             return path;
         },
         [] {
             // KNIGHT must be missing from both the factory's products and the product registry; a
             // refused row may not leave half of itself behind.
             auto* town = idle::buildings::IdleFactory::get("TOWN");
             return town && town->get_products().count("PEASANT") && !town->get_products().count("KNIGHT") &&
                    !idle::resources::IdleProduct::get("KNIGHT");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // A new capture for each case keeps an earlier case's trace from passing for this one.
        platform::TraceCapture traces;
        const std::string path = c.load();
        EXPECT_TRUE(c.skipped());
        EXPECT_TRUE(traces.contains(path + " row 3"))
            << (traces.lines().empty() ? "" : traces.lines().back());
        EXPECT_TRUE(traces.contains(std::string("column \"") + c.cell + "\""));
        EXPECT_TRUE(traces.contains("row skipped"));
        // The reset also removes Horde, so the faction is loaded again for the member cases that
        // follow.
        reset();
        config::FactionsConfig::get_instance().loadData("ID,ICON\r\nHorde,h.png");
    }
}
