// The battle roster and the handle through which names are looked up.

#include "../support/HexGridFixture.h"

#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"

#include <gtest/gtest.h>

using namespace currentGame;
using mapElements::buildings::Building;
using mapElements::buildings::attributes::BuildingType;
using mapElements::units::Unit;
using tacticBattle::TacticBattleHelper;
using tacticBattle::TacticBattleModel;

namespace {
// Units made here share one row, so the objective name and the pointer are what tell them apart.
std::shared_ptr<Unit> named(const std::string& name) {
    auto u = std::make_shared<Unit>(testsupport::HexGrid::unitRow("U"));
    u->objectiveName = name;
    return u;
}
} // namespace

TEST(TacticBattleModel, NamesFindTheFirstRegisteredElement) {
    auto& helper = TacticBattleHelper::get_instance();
    EXPECT_EQ(helper.getUnitByName("a"), nullptr); // no battle yet
    auto model = std::make_unique<TacticBattleModel>();
    // Constructing a model is enough to make it the one the helper asks.
    EXPECT_EQ(helper.tacticBattleModel, model.get());
    auto first = named("a"), second = named("a");
    model->addUnit(first);
    model->addUnit(second);
    // With a duplicate name the earlier addition wins; once it is destroyed, the same lookup
    // reaches the second unit.
    EXPECT_EQ(helper.getUnitByName("a"), first);
    model->destroyUnit(first.get());
    model->withdrawUnit(first.get()); // absent: nothing
    EXPECT_EQ(helper.getUnitByName("a"), second);
    EXPECT_EQ(model->get_allUnits().size(), 1u);

    auto neutral = std::make_shared<Building>(BuildingType::CITY, "objective", "Mill");
    model->addBuilding(neutral);
    // A building without an objective name still counts, which makes the total 2.
    model->addBuilding(std::make_shared<Building>(BuildingType::FACTORY, "p1", std::nullopt));
    EXPECT_EQ(helper.getBuildingByName("Mill"), neutral);
    EXPECT_EQ(helper.getBuildingsCount(), 2);

    // A newer battle takes over; the handle lets go of a model that is gone.
    auto next = std::make_unique<TacticBattleModel>();
    // The older model is still alive with its two buildings, yet the helper already counts in the
    // new, empty one.
    EXPECT_EQ(helper.getBuildingsCount(), 0);
    // Destroying the older model must not clear a handle that points to its successor; only the
    // end of the current model sets it to null.
    model.reset();
    EXPECT_EQ(helper.tacticBattleModel, next.get());
    next.reset();
    EXPECT_EQ(helper.tacticBattleModel, nullptr);
}
