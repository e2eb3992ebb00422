/*
 * Checks the catalogue records that are built from rows of text: factories, infrastructures,
 * products and two kinds of resource. The tests make rows with row or factoryRow, pass them to a
 * type's static create and read back parsed fields, price quotes or registry lookups. The
 * registries are static and outlive a single test, so the fixture empties all five after each one.
 * Numbers may arrive with a decimal comma, and a row that cannot be read makes create throw
 * CellError instead of returning a record.
 */
#include "currentGame/config/CellKinds.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"

#include <gtest/gtest.h>

using namespace currentGame::idle;
using buildings::IdleFactory;
using buildings::IdleInfrastructure;
using zentho::config::RowMap;

namespace {
RowMap row(std::initializer_list<std::pair<const char*, const char*>> cells) {
    RowMap r;
    for (auto [k, v] : cells)
        r[k] = std::string(v);
    return r;
}
// Defaults fill in a valid exponential price curve and one need, so a test spells out just the
// cells it is about. The id doubles as the name.
RowMap factoryRow(const char* id, const char* order, const char* maxLevel, const char* base = "40",
                  const char* mult = "1,25", const char* needs = "WATER") {
    return row({{"ORDER", order},
                {"ID", id},
                {"NAME", id},
                {"NEEDS", needs},
                {"BASE_COST", base},
                {"COST_MULT", mult},
                {"COST_FUNC", "EXP"},
                {"MAX_LEVEL", maxLevel}});
}
struct CatalogueTest : ::testing::Test {
    // Without these resets a record would leak into the next test: create keeps the first record
    // of an id, so a later TOWN row with other prices would be ignored.
    void TearDown() override {
        IdleFactory::reset();
        IdleInfrastructure::reset();
        resources::IdleProduct::reset();
        resources::IdleResource::reset();
        resources::IdleStrategicResource::reset();
    }
};
} // namespace

TEST_F(CatalogueTest, RegistryKeepsFirstRecordAndOrdersByOrder) {
    IdleFactory* first = IdleFactory::create(factoryRow("LONGHOUSE", "1", "10"));
    // A duplicate id returns the existing record and drops the new row whole. LONGHOUSE keeps
    // order 1 and cap 10; had order 9 been taken over, it would come last in the list below.
    EXPECT_EQ(IdleFactory::create(factoryRow("LONGHOUSE", "9", "99")), first);
    EXPECT_EQ(first->maxLevel, 10);
    IdleFactory::create(factoryRow("SIEGEHOUSE", "2", "10"));
    IdleFactory::create(factoryRow("RIFT", "4", "50"));
    IdleFactory::create(factoryRow("GLACIER", "3", "10"));
    std::vector<std::string> ordered;
    for (auto* f : IdleFactory::getOrderedList())
        ordered.push_back(f->id);
    EXPECT_EQ(ordered, (std::vector<std::string>{"LONGHOUSE", "SIEGEHOUSE", "GLACIER", "RIFT"}));
    // Ids come back in creation order, not by ORDER: RIFT (4) was created before GLACIER (3), so
    // the two lists differ in their last two entries.
    EXPECT_EQ(IdleFactory::getIds(),
              (std::vector<std::string>{"LONGHOUSE", "SIEGEHOUSE", "RIFT", "GLACIER"}));
    EXPECT_EQ(IdleFactory::get("NOPE"), nullptr);
    IdleFactory::reset();
    EXPECT_EQ(IdleFactory::get("LONGHOUSE"), nullptr);
}

TEST_F(CatalogueTest, QuotesByModeAndCap) {
    // Level prices 40, 50, 60, … from a linear curve of base 10 and multiplier 1 shifted by level 4.
    auto* b = IdleInfrastructure::create(row({{"ORDER", "1"},
                                              {"ID", "MINE"},
                                              {"NAME", "Mine"},
                                              {"NEEDS", "ROCK"},
                                              {"BASE_COST", "10"},
                                              {"COST_MULT", "1"},
                                              {"COST_FUNC", "LINEAL"},
                                              {"BASE_INCOME", "1"},
                                              {"INCOME_MULT", "1"},
                                              {"INCOME_FUNC", "LINEAL"},
                                              {"GENERATES", "MONEY"},
                                              {"MAX_LEVEL", "-1"}}));
    // The fifth level costs 40 and the next 50, which makes 90 for two; a third at 60 would bring
    // the sum to 150, above the 100 held.
    EXPECT_EQ(b->getUpgradeCost(UpgradeMode::UPGRADE_MAX, 4, 100), (Quote{90, 2}));
    EXPECT_EQ(b->getUpgradeCost(UpgradeMode::UPGRADE_MAX, 4, 40),
              (Quote{40, 1}));                                                 // none by itself: one level
    EXPECT_EQ(b->getUpgradeCost(UpgradeMode::UPGRADE_10X, 4, 0).quantity, 10); // never capped
    // Zero levels cost nothing, whatever the starting level.
    EXPECT_EQ(b->getUpgradeCostTo(4, 0), (Quote{0, 0}));
    EXPECT_DOUBLE_EQ(b->getIncomeRate(3), 3);

    auto* f = IdleFactory::create(factoryRow("TOWN", "1", "10", "2", "2"));
    for (auto mode : {UpgradeMode::UPGRADE_1X, UpgradeMode::UPGRADE_10X, UpgradeMode::UPGRADE_MAX})
        EXPECT_EQ(f->getUpgradeCost(mode, 10, 1e9), (Quote{0, 0}));
    // The cap cuts the ten requested levels down to the one left between 9 and 10, priced 2 * 2^9
    // = 1024. Zero money does not matter, since this mode quotes a price without checking that it
    // can be paid.
    EXPECT_EQ(f->getUpgradeCost(UpgradeMode::UPGRADE_10X, 9, 0), (Quote{2 * 512, 1}));
    EXPECT_DOUBLE_EQ(f->getUnitaryUpgradeCost(10), 2048); // the next price, with no cap
}

TEST_F(CatalogueTest, MaxUpgradesStopsOnAFlatCurve) {
    // With base 0 each level costs 0 * 2^n = 0, so the money never runs out and cannot be what
    // ends the search. Only the cost is pinned here, not the quantity.
    auto* f = IdleFactory::create(factoryRow("FREE", "1", "0", "0", "2"));
    EXPECT_EQ(f->getMaxUpgradesFor(0, 10).cost, 0); // ends although every level is free
}

TEST_F(CatalogueTest, NeedsAndProducts) {
    auto* f = IdleFactory::create(factoryRow("TOWN", "1", "10", "40", "1,25", "WATER,ROCK"));
    using Held = buildings::StrategicResourceCounts;
    EXPECT_FALSE(f->hasNeededResources(Held{}));
    // NEEDS is a comma-separated list and all of it must be held. An entry with count 0 is the
    // same as no entry, so WATER at 0 fails although ROCK is there.
    EXPECT_FALSE(f->hasNeededResources(Held{{"WATER", 0}, {"ROCK", 1}}));
    EXPECT_TRUE(f->hasNeededResources(Held{{"WATER", 2}, {"ROCK", 1}}));

    f->addProduct("PEASANT", 1);
    f->addProduct("BARBARIAN", 10);
    // Adding a level 1 product after the level 10 one shows that maxProductNeededLevel is a
    // running maximum, not the last value added.
    f->addProduct("MILITIA", 1);
    EXPECT_EQ(f->maxProductNeededLevel, 10);
    EXPECT_EQ(f->get_products().at("MILITIA"), 1);
}

TEST_F(CatalogueTest, RecordsFromRows) {
    auto* p = resources::IdleProduct::create(row({{"ID", "PEASANT"},
                                                  {"FACTORY", "TOWN"},
                                                  {"FACTORY_LEVEL", "1"},
                                                  {"COST", "1,20E+01"},
                                                  {"BUILD_TIME", "14"},
                                                  {"MAINT_COST", "0,4"},
                                                  {"MAINT_COST_PERCENT_MIN", "0,25"},
                                                  {"MAINT_COST_PERCENT_EASING", "50"},
                                                  {"ROLE", "INFANTRY"}}));
    // "1,20E+01" combines a decimal comma with an exponent: 1.20 * 10 = 12.
    EXPECT_DOUBLE_EQ(p->cost, 12);
    EXPECT_EQ(p->buildTime, 14);
    // Upkeep falls with the level passed in, towards a minimum share. At 50 with easing 50 the
    // factor is 0.25 + 0.75 * 50 / (50 + 50) = 0.625, and 0.4 * 0.625 = 0.25.
    EXPECT_DOUBLE_EQ(p->getMaintenanceCost(50), 0.25);

    auto* r =
        resources::IdleResource::create(row({{"ID", "KING VIKING"}, {"NAME", "King"}, {"IS_UNIT", "YES"}}));
    EXPECT_TRUE(r->isUnit);
    // The icon path is derived from the id, not the name: lower-cased, with the space kept, so the
    // image file must be named that way.
    EXPECT_EQ(r->icon, "ui/img/strategicResources/king viking.png");
    auto* s =
        resources::IdleStrategicResource::create(row({{"ID", "WATER"}, {"NAME", "Water"}, {"ORDER", " 3 "}}));
    // Blanks around a number are ignored.
    EXPECT_EQ(s->order, 3);
    EXPECT_EQ(s->iconSmall, "strategicResources/small/water");

    // A bad cell builds nothing and leaves the registry as it was.
    EXPECT_THROW(resources::IdleProduct::create(row({{"ID", "X"},
                                                     {"COST", "1"},
                                                     {"MAINT_COST", "1"},
                                                     {"MAINT_COST_PERCENT_MIN", "0"},
                                                     {"MAINT_COST_PERCENT_EASING", "1"},
                                                     {"ROLE", "WIZARD"}})),
                 currentGame::config::CellError);
    EXPECT_EQ(resources::IdleProduct::get("X"), nullptr);
    EXPECT_THROW(IdleFactory::create(factoryRow("NOPRICE", "1", "10", "abc")),
                 currentGame::config::CellError);
    // This row leaves out NEEDS, ORDER, COST_FUNC and MAX_LEVEL; an incomplete row is refused with
    // the same error type as an unreadable price.
    EXPECT_THROW(IdleFactory::create(row({{"ID", "NONEEDS"}, {"BASE_COST", "1"}, {"COST_MULT", "1"}})),
                 currentGame::config::CellError);
}
