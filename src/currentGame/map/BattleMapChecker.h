#pragma once

#include "platform/tilemap/TileMap.h"

#include <set>
#include <string>
#include <vector>

namespace currentGame::map {

// Checks a battle map file for everything the battle map loader and the battles rely on: the
// layers, groups and tile sets by name, the tile kinds, the deploy zones of every province that
// fights there with room to deploy, the buildings and units on distinct playable cells with owners
// and unit ids that exist, and objective texts that parse and name real targets.
class BattleMapChecker {
public:
    // What the tables allow on one map.
    struct Rules {
        std::set<std::string> members;    // member ids present in every scenario that fights here
        std::set<std::string> factions;   // faction names, likewise
        std::set<std::string> zones;      // provinces that own the map or can attack it: each needs a zone
        std::set<std::string> spareZones; // further zones allowed (a map no province names)
        std::set<std::string> unitIds;    // the unit table's ids
    };

    // One battle fought on a map: the scenario, the province and the member that holds it at the
    // start (no province and no holder for a map no province names).
    struct Battle {
        std::string scenarioId;
        std::string scenarioPath; // the scenario's table folder
        std::string provinceId;
        std::string ownerId;
    };

    struct ShippedMap {
        std::string path;                   // asset path, "maps/mapP2.tmx"
        std::vector<std::string> provinces; // "MAIN:P2", … (empty for a map no province names)
        Rules rules;
        std::vector<Battle> battles;
    };

    // Every map the shipped province tables name, and every other map in the maps folder (checked
    // against the new-game scenario), with the rules the tables give. Loads the unit table.
    static std::vector<ShippedMap> shippedMaps();

    // The problems of one map, each naming the map; empty when it is fine.
    static std::vector<std::string> check(const std::string& path, const Rules& rules);
    static std::vector<std::string> check(const platform::tilemap::TileMap& map, const Rules& rules);

    // Loads the map through the battle map loader once for each of its battles, with that
    // scenario's members; every trace of the loading is a problem, named by the battle. The unit
    // table must be loaded (shippedMaps does). Leaves the last battle's members in the registry.
    static std::vector<std::string> loadProblems(const ShippedMap& map);

    // One line per deploy zone: its name, cells, and the cells left to it once the buildings have
    // taken their rings.
    static std::vector<std::string> describeZones(const platform::tilemap::TileMap& map);

    // Problems of one objective text ("capture->Old Keep*20"); `buildings` are the names a capture
    // may target, `targets` every other name that resolves.
    static std::vector<std::string> objectiveProblems(const std::string& text,
                                                      const std::set<std::string>& targets,
                                                      const std::set<std::string>& buildings);
};

} // namespace currentGame::map
