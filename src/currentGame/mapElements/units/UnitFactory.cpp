/*
 * Builds units from rows of the unit table and turns a missing or bad row into a trace and a null
 * result. Both `createUnit` overloads end in `createUnitById` and then add the owner and objective
 * name. Prototypes come from the same path but are cached in the instance until `reset`.
 */
#include "currentGame/mapElements/units/UnitFactory.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/config/UnitsConfig.h"
#include "platform/Trace.h"
#include "platform/tilemap/TileMap.h"

namespace currentGame::mapElements::units {

namespace {
std::unique_ptr<UnitFactory>& slot() {
    static std::unique_ptr<UnitFactory> instance;
    return instance;
}
} // namespace

UnitFactory& UnitFactory::get_instance() {
    if (!slot()) slot() = std::make_unique<UnitFactory>();
    return *slot();
}

void UnitFactory::reset() {
    // This destroys the prototypes too, so references to the factory and pointers from
    // `getPrototypeFor` must not be used afterwards. The next `get_instance` starts with an empty
    // cache.
    slot().reset();
}

std::shared_ptr<Unit> UnitFactory::createUnitById(const std::string& id) const {
    const auto* row = config::UnitsConfig::get_instance().getConfigForUnitId(id);
    if (!row) {
        platform::trace("ERROR: no unit \"" + id + "\" in the unit table");
        return nullptr;
    }
    try {
        // Only CellError is handled here; other exceptions reach the caller.
        return std::make_shared<Unit>(*row);
    } catch (const config::CellError& e) {
        platform::trace("ERROR: unit \"" + id + "\" cannot be built: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Unit> UnitFactory::createUnit(const std::string& name, const std::string& type,
                                              const std::optional<std::string>& objectiveName) const {
    auto unit = createUnitById(name);
    if (!unit) return nullptr;
    unit->set_owner(type);
    // Without a given name the unit keeps the numbered one from its constructor.
    if (objectiveName) unit->objectiveName = objectiveName;
    return unit;
}

std::shared_ptr<Unit> UnitFactory::createUnit(const platform::tilemap::MapObject& object) const {
    const auto name = object.properties.find("objectiveName");
    return createUnit(object.name, object.type,
                      name == object.properties.end() ? std::nullopt : std::optional(name->second));
}

const Unit* UnitFactory::getPrototypeFor(const std::string& id) {
    auto it = _prototypes.find(id);
    // A failed build is stored as null, so its error is traced once. The map owns the prototype,
    // and later insertions leave the returned pointer valid.
    if (it == _prototypes.end()) it = _prototypes.emplace(id, createUnitById(id)).first;
    return it->second.get();
}

} // namespace currentGame::mapElements::units
