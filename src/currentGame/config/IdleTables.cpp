/*
 * Builds the idle economy from its tables: stock kinds, infrastructures, factories, strategic
 * resources and units. Each processRows stores the rows and then creates one object per row
 * through a static create. Unit rows look up factories and stock kinds by id, so those two tables
 * must be loaded before the units.
 */
#include "currentGame/config/CellKinds.h"
#include "currentGame/config/IdleFactoriesConfig.h"
#include "currentGame/config/IdleInfrastructuresConfig.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/IdleStrategicResourcesConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/resources/IdleStrategicResource.h"

#include <limits>

namespace currentGame::config {

using zentho::config::RowMap;
using zentho::csvparser::csv::StringReader;

void IdleResourcesConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach([](const std::string&, const RowMap& row) { idle::resources::IdleResource::create(row); });
}

namespace {
// An empty "NEEDS" names one empty resource that no province supplies: such a building stays locked.
void warnIfNeverUnlocked(const GameTable& table, const std::string& key,
                         const idle::buildings::IdleUpgradableBuilding* building) {
    if (building->needs.size() == 1 && building->needs.front().empty())
        table.traceRow(key, "empty \"NEEDS\": the building can never be unlocked (kept)");
}
} // namespace

void IdleInfrastructuresConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach([this](const std::string& key, const RowMap& row) {
        // The check runs on the finished building, so it only reports; a row whose create throws a
        // CellError is traced by buildEach instead.
        warnIfNeverUnlocked(*this, key, idle::buildings::IdleInfrastructure::create(row));
    });
}

void IdleFactoriesConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach([this](const std::string& key, const RowMap& row) {
        warnIfNeverUnlocked(*this, key, idle::buildings::IdleFactory::create(row));
    });
}

void IdleStrategicResourcesConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach(
        [](const std::string&, const RowMap& row) { idle::resources::IdleStrategicResource::create(row); });
}

// Joins each unit to the factory that makes it. The checks that can reject the row here come
// before the product is created, so a row they refuse leaves no product behind.
void IdleUnitsConfig::processRows(StringReader& reader, const std::string& keyColumn) {
    CSVConfig::processRows(reader, keyColumn);
    buildEach([this](const std::string& key, const RowMap& row) {
        const std::string factoryId = cells::text(row, "FACTORY");
        auto* factory = idle::buildings::IdleFactory::get(factoryId);
        if (!factory) throw CellError("\"FACTORY\" names no factory of this scenario: \"" + factoryId + "\"");
        // Only traced, unlike the missing factory above: the row goes on and the product is still
        // made.
        if (!idle::resources::IdleResource::get(key))
            traceRow(key,
                     "no stock kind of this id in the idle resources table; kept, but no member can hold it");
        // Only the upper bound can reject a level, as the lower one is the smallest int. A missing
        // column gives level 0.
        const int level = cells::count(row, "FACTORY_LEVEL", std::numeric_limits<int>::min(),
                                       idle::buildings::IdleUpgradableBuilding::MOST_LEVELS);
        auto* product = idle::resources::IdleProduct::create(row);
        // The factory is given the product's id and the level, not the product itself.
        factory->addProduct(product->id, level);
    });
}

} // namespace currentGame::config
