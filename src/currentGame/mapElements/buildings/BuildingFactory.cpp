/*
 * Turns a battle map object into a Building by splitting it into a kind, an owner id and an
 * optional objective name. The map object overload only unpacks these values and passes them to
 * the string overload, which does the construction. The factory holds no state of its own.
 */
#include "currentGame/mapElements/buildings/BuildingFactory.h"

#include "platform/tilemap/TileMap.h"

namespace currentGame::mapElements::buildings {

using attributes::BuildingType;

BuildingFactory& BuildingFactory::get_instance() {
    static BuildingFactory instance;
    return instance;
}

BuildingType BuildingFactory::typeForName(const std::string& name) {
    // The match is exact and case-sensitive, so "airport" falls through to CITY.
    if (name == "Airport") return BuildingType::AIRPORT;
    if (name == "Factory") return BuildingType::FACTORY;
    if (name == "NavalBase") return BuildingType::NAVALBASE;
    return BuildingType::CITY;
}

std::shared_ptr<Building>
BuildingFactory::createBuilding(const std::string& name, const std::string& type,
                                const std::optional<std::string>& objectiveName) const {
    return std::make_shared<Building>(typeForName(name), type, objectiveName);
}

std::shared_ptr<Building> BuildingFactory::createBuilding(const platform::tilemap::MapObject& object) const {
    // A missing property is passed on as nullopt, which keeps it distinct from a property with
    // empty text.
    const auto name = object.properties.find("objectiveName");
    return createBuilding(object.name, object.type,
                          name == object.properties.end() ? std::nullopt : std::optional(name->second));
}

} // namespace currentGame::mapElements::buildings
