#pragma once

#include "currentGame/mapElements/units/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform::tilemap {
struct MapObject;
}

namespace currentGame::mapElements::units {

// Makes battle units by kind id from the unit table and keeps one prototype per kind.
class UnitFactory {
public:
    static UnitFactory& get_instance();
    static void reset();

    // A new unit of that kind, or none when the table has no such row or the row is bad (traced).
    std::shared_ptr<Unit> createUnitById(const std::string& id) const;
    // A unit of a battle map's "Units" object: the kind from its name, the owner from its type, and
    // its "objectiveName" property when it has one.
    std::shared_ptr<Unit> createUnit(const std::string& name, const std::string& type,
                                     const std::optional<std::string>& objectiveName) const;
    std::shared_ptr<Unit> createUnit(const platform::tilemap::MapObject& object) const;
    // The kind's one prototype, made on first request; an unknown id stays none without a second look-up.
    const Unit* getPrototypeFor(const std::string& id);

private:
    std::unordered_map<std::string, std::shared_ptr<Unit>> _prototypes;
};

} // namespace currentGame::mapElements::units
