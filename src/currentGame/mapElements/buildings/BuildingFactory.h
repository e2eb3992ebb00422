#pragma once

#include "currentGame/mapElements/buildings/Building.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::tilemap {
struct MapObject;
}

namespace currentGame::mapElements::buildings {

// Makes the buildings of a battle map's "Buildings" objects.
class BuildingFactory {
public:
    static BuildingFactory& get_instance();

    // The kind from the object's name ("Airport", "City", "Factory", "NavalBase"; any other is a
    // city), the owner from its type, and its "objectiveName" property when it has one.
    std::shared_ptr<Building> createBuilding(const std::string& name, const std::string& type,
                                             const std::optional<std::string>& objectiveName) const;
    std::shared_ptr<Building> createBuilding(const platform::tilemap::MapObject& object) const;
    static attributes::BuildingType typeForName(const std::string& name);
};

} // namespace currentGame::mapElements::buildings
