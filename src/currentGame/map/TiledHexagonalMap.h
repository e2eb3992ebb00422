#pragma once

#include "currentGame/map/DeployTileData.h"
#include "graph/Center.h"
#include "graph/Corner.h"
#include "graph/Edge.h"
#include "platform/display/Geometry.h"
#include "platform/tilemap/TileMapView.h"

#include <tsl/ordered_map.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::mapElements {
class MapElementsContainer;
}
namespace currentGame::mapElements::terrains {
class UpperTerrain;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::map {

// One battle map file made into everything a battle stands on: the cells row by row with their
// terrain, obstacles and links, the deploy zones, the buildings and units the map places (announced
// on the event bus as they are placed, so the battle registry must listen first) and the two
// sides' objective texts.
class TiledHexagonalMap {
public:
    using Center = graph::Center;
    using DeployZones = tsl::ordered_map<std::string, std::vector<DeployTileData>>;

    // Loads and builds everything. A map that cannot be used stops the loading at the first fault
    // with an error (traced with the map's path); nothing placed or announced before is undone, and
    // the cells stay, so units already placed keep a valid cell as long as the map lives.
    TiledHexagonalMap(const std::string& mapPath, mapElements::MapElementsContainer* elementLayer,
                      const std::string& provinceOwnerId);
    ~TiledHexagonalMap();
    TiledHexagonalMap(const TiledHexagonalMap&) = delete;
    TiledHexagonalMap& operator=(const TiledHexagonalMap&) = delete;

    // The text of the error that stopped the loading, beginning "ERROR: "; empty when it loaded.
    const std::string& get_error() const { return _error; }
    bool loaded() const { return _error.empty(); }

    // The loaded tile map and its drawing; null when the file itself could not be read.
    const std::shared_ptr<platform::tilemap::TileMapView>& get_tiledMap() const { return _tiledMap; }
    // Only when the file could be read.
    const platform::tilemap::TileMap& tileMap() const { return *_tiledMap->map(); }

    // The cell whose centre is nearest, the earlier of equally near ones; none 10000 pixels or
    // more from every centre.
    Center* getCenterForXY(double x, double y) const;
    Center* getCenterForOffsetCoordinate(const platform::Point& offset) const;
    // The mean centre of each named zone that has cells, in the order of the names.
    std::vector<platform::Point> getDeployZoneLocations(const std::vector<std::string>& zones) const;
    // Shows or hides one zone's Deploy tiles; the caller has the map drawn again.
    void changeDeployZoneVisibility(const std::string& zone, bool show = true);
    const DeployZones& get_deployZones() const { return _deployZones; }

    // A member's units after loading: defenders first, then units with another AI objective, then
    // the rest; 0 within a class and when either is missing.
    static int unitSort(const mapElements::units::Unit* a, const mapElements::units::Unit* b);

    std::vector<Center*> centers; // row by row; a cell's index is its place here
    std::vector<graph::Edge*> edges;
    std::vector<graph::Corner*> corners;
    std::vector<platform::Point> points; // the cell centres while the graph is built
    std::vector<std::string> attackerObjectives;
    std::vector<std::string> defenderObjectives;
    int deployPoints = 5;

private:
    using LayerTile = platform::tilemap::LayerTile;

    void loadMap(const std::string& mapPath);
    void createDeployZones();
    void createLogicalStructure(int width, int height);
    std::vector<platform::Point> generatePoints() const;
    void buildGraph(double width, double height);
    void readCell(Center& cell);
    void createBuildings(const std::string& provinceOwnerId);
    void createUnits();
    void parseObjectives();
    void parseDeployPoints();
    void generateDeployZone(LayerTile* tile, Center* cell, const std::string& zone,
                            std::uint32_t emptyGid = 1);

    platform::tilemap::TileLayer& requireLayer(const char* name) const;
    const platform::tilemap::TileSet& requireTileSet(const char* name) const;
    [[noreturn]] void fail(const std::string& text) const;

    std::string _path;
    std::string _error;
    mapElements::MapElementsContainer* _elementLayer;
    std::shared_ptr<platform::tilemap::TileMapView> _tiledMap;
    DeployZones _deployZones;
    std::vector<Center> _cells; // sized once: the cell pointers above point into it
    std::deque<graph::Edge> _edges;
    std::deque<graph::Corner> _corners;
    // The raised-terrain halves, kept with the cells that point at them.
    std::vector<std::shared_ptr<mapElements::terrains::UpperTerrain>> _upperTerrain;
};

} // namespace currentGame::map
