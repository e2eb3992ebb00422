/*
 * Loads factory, unit and infrastructure texts and checks which rows reach the idle registries and
 * what is traced for the rest. Units are attached to factories, so the factory table is loaded
 * before them. A bad row costs only itself, while a missing column costs every row of its table.
 * The registries and loaders are shared by the whole process and are reset after each test.
 */
#include "currentGame/config/IdleFactoriesConfig.h"
#include "currentGame/config/IdleInfrastructuresConfig.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

using namespace currentGame::config;
using currentGame::idle::buildings::IdleFactory;
using currentGame::idle::buildings::IdleInfrastructure;
using currentGame::idle::resources::IdleProduct;
using currentGame::idle::resources::IdleResource;

namespace {
struct IdleTablesTest : ::testing::Test {
    void TearDown() override {
        IdleFactory::reset();
        IdleInfrastructure::reset();
        IdleProduct::reset();
        IdleResource::reset();
        IdleFactoriesConfig::reset();
        IdleUnitsConfig::reset();
        IdleResourcesConfig::reset();
        IdleInfrastructuresConfig::reset();
    }
};
// TOWN has one need and BARRACKS two, the latter quoted so that its comma doesn't start a new
// cell. The factory costs read as 50 and 160.
const char* kFactories = "ORDER,ID,NAME,NEEDS,BASE_COST,COST_MULT,COST_FUNC,MAX_LEVEL\r\n"
                         "1,TOWN,Town,WOOD,\"5,00E+01\",\"2,2\",EXP,10\r\n"
                         "2,BARRACKS,Barracks,\"WOOD,SWORD\",\"1,60E+02\",\"2,2\",EXP,10";
const char* kUnitsHeader = "ID,FACTORY,FACTORY_LEVEL,COST,BUILD_TIME,MAINT_COST,MAINT_COST_PERCENT_MIN,MAINT_"
                           "COST_PERCENT_EASING,ROLE";
} // namespace

TEST_F(IdleTablesTest, UnitsAttachToTheirFactoriesAndBadRowsAreSkipped) {
    IdleFactoriesConfig::get_instance().loadData(kFactories);
    platform::TraceCapture traces;
    // Counting the header as row 1, GHOST is row 3 and WIZARD row 4. They stand between two good
    // rows, so BARBARIAN shows that loading goes on after a refusal.
    IdleUnitsConfig::get_instance().loadData(
        std::string(kUnitsHeader) +
        "\r\nPEASANT,TOWN,1,\"2,00E+01\",14,\"0,2\",\"0,25\",50,INFANTRY"
        "\r\nGHOST,CRYPT,1,\"2,00E+01\",14,\"0,2\",\"0,25\",50,INFANTRY"
        "\r\nWIZARD,TOWN,3,\"2,00E+01\",14,\"0,2\",\"0,25\",50,SORCERER"
        "\r\nBARBARIAN,TOWN,10,\"3,00E+03\",120,\"3,00E+01\",\"0,25\",50,INFANTRY");
    auto* town = IdleFactory::get("TOWN");
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->get_products().size(), 2u);
    // The product map goes from unit id to the factory level that unlocks it.
    EXPECT_EQ(town->get_products().at("BARBARIAN"), 10);
    // The highest level among the attached units: the larger of PEASANT's 1 and BARBARIAN's 10.
    EXPECT_EQ(town->maxProductNeededLevel, 10);
    EXPECT_DOUBLE_EQ(IdleProduct::get("BARBARIAN")->cost, 3000);
    EXPECT_EQ(IdleProduct::get("GHOST"), nullptr);
    EXPECT_EQ(IdleProduct::get("WIZARD"), nullptr);
    EXPECT_TRUE(traces.contains("row 3")); // the unknown factory
    EXPECT_TRUE(traces.contains("CRYPT"));
    EXPECT_TRUE(traces.contains("row 4")); // the unknown role
    EXPECT_TRUE(traces.contains("SORCERER"));
}

TEST_F(IdleTablesTest, MissingColumnSkipsEveryRowWithATrace) {
    platform::TraceCapture traces;
    // The header has no NEEDS column, so the trace must name it even though the row's other cells
    // are well formed.
    IdleInfrastructuresConfig::get_instance().loadData(
        "ORDER,ID,NAME,BASE_COST,COST_MULT,COST_FUNC,MAX_LEVEL\r\n"
        "1,ROCK_MINE,Rock Mine,15,\"1,15\",EXP,-1");
    EXPECT_EQ(IdleInfrastructure::get("ROCK_MINE"), nullptr);
    EXPECT_TRUE(traces.contains("NEEDS"));
    // Drops the first table's traces, so the check below can be met only by the factory load.
    traces.clear();
    // Here the NEEDS column exists and its cell is empty, which is reported but doesn't cost the
    // row.
    IdleFactoriesConfig::get_instance().loadData(
        "ORDER,ID,NAME,NEEDS,BASE_COST,COST_MULT,COST_FUNC,MAX_LEVEL\r\n"
        "1,TOWN,Town,,50,\"2,2\",EXP,10");
    ASSERT_NE(IdleFactory::get("TOWN"), nullptr); // kept, as the game reads it, but reported
    EXPECT_TRUE(traces.contains("can never be unlocked"));
}
