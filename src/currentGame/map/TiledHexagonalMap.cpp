/*
 * Builds the cell graph, deploy zones, buildings, units and objective texts of a battle from one
 * map file. The constructor runs the steps in a fixed order, each leaning on what earlier ones
 * checked or built: buildings and units, for instance, go to the nearest cell of a finished graph.
 * The first fault throws LoadStopped, which the constructor keeps as the error text. For deploy
 * tiles, the layer holds what is drawn now, while the zone entries remember the gid to put back
 * when a zone is shown.
 */
#include "currentGame/map/TiledHexagonalMap.h"

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/CellGraph.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/buildings/BuildingFactory.h"
#include "currentGame/mapElements/buildings/events/BuildingEvent.h"
#include "currentGame/mapElements/terrains/UpperTerrain.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/mapElements/utils/MapElementUtils.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/tilemap/TmxLoader.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>

namespace currentGame::map {

using graph::Center;
using mapElements::terrains::TerrainType;
using mapElements::terrains::UpperTerrain;
using mapElements::terrains::UpperTerrainType;
using mapElements::units::Unit;
using mapElements::utils::MapElementUtils;
using platform::Point;
using platform::tilemap::Properties;
using platform::tilemap::TileLayer;
using platform::tilemap::TileSet;

namespace {

// Unwinds the loading from the step that found a fault.
struct LoadStopped {
    std::string text;
};

// Null stands both for a tile without properties and for a name that is not there, so callers can
// pass on an unchecked tile.
const std::string* property(const Properties* properties, const char* name) {
    if (!properties) return nullptr;
    const auto it = properties->find(name);
    return it == properties->end() ? nullptr : &it->second;
}

// The tile a layer holds for a cell, read against the one set the layer is read with.
const Properties* tileProperties(const TileLayer& layer, const TileSet& set, int index) {
    // Widened to signed before subtracting: an empty tile, gid 0, against a set that starts at 5
    // gives -5 instead of wrapping round to a huge id.
    const long long gid = layer.tiles()[static_cast<std::size_t>(index)].gid;
    return set.tileProperties(gid - static_cast<long long>(set.firstGid()));
}

std::string at(const Point& p) {
    return "(" + platform::formatNumber(p.x) + ", " + platform::formatNumber(p.y) + ")";
}

// Leading whole number, as "12a" gives 12; none when the text does not begin with one.
std::optional<int> leadingWholeNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    long long value = 0;
    // Clamping after every digit keeps the next product inside long long however long the text is:
    // 99999999999 gives 2147483647, and with a minus -2147483647.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

} // namespace

TiledHexagonalMap::TiledHexagonalMap(const std::string& mapPath,
                                     mapElements::MapElementsContainer* elementLayer,
                                     const std::string& provinceOwnerId)
    : _path(mapPath), _elementLayer(elementLayer) {
    assert(_elementLayer && "the map's units, buildings and raised terrain live in the element layer");
    // The cells must exist before anything is placed on them, and the Deploy layer is checked
    // before readCell uses it untested. A fault skips every later step, leaving the objectives
    // empty and deployPoints at 5.
    try {
        loadMap(mapPath);
        createDeployZones();
        createLogicalStructure(tileMap().width() * tileMap().tileWidth(),
                               tileMap().height() * tileMap().tileHeight());
        createBuildings(provinceOwnerId);
        createUnits();
        parseObjectives();
        parseDeployPoints();
    } catch (const LoadStopped& stopped) {
        _error = stopped.text;
    }
}

TiledHexagonalMap::~TiledHexagonalMap() = default;

// The path goes to the trace, not into the error text. LoadStopped is local to this file, so call
// this only from steps that run under the constructor's try.
void TiledHexagonalMap::fail(const std::string& text) const {
    platform::trace(text + " (" + _path + ")");
    throw LoadStopped{text};
}

TileLayer& TiledHexagonalMap::requireLayer(const char* name) const {
    TileLayer* layer = _tiledMap->map()->findLayer(name);
    if (!layer) fail("ERROR: " + std::string(name) + " layer not found in map!");
    return *layer;
}

const TileSet& TiledHexagonalMap::requireTileSet(const char* name) const {
    const TileSet* set = tileMap().findTileSet(name);
    if (!set) fail("ERROR: " + std::string(name) + " tileset not found in map!");
    return *set;
}

void TiledHexagonalMap::loadMap(const std::string& mapPath) {
    auto loaded = platform::tilemap::TmxLoader::load(mapPath);
    if (!loaded) throw LoadStopped{loaded.error}; // the tile-map loader has traced it
    // Set only on success: tileMap() dereferences it without a test, so no later step may run
    // after a failed read.
    _tiledMap = std::make_shared<platform::tilemap::TileMapView>(std::move(loaded.map));
}

void TiledHexagonalMap::createDeployZones() {
    requireLayer("Deploy");
    _deployZones.clear();
}

void TiledHexagonalMap::createLogicalStructure(int width, int height) {
    // The coordinates, directions and overlays of the battle all assume staggered rows with the
    // odd ones shifted right; any other grid would put cells where the game does not see them.
    if (tileMap().staggerAxis() != platform::tilemap::StaggerAxis::Y)
        fail("ERROR: Maps staggered along columns (staggeraxis x) are not supported!");
    if (tileMap().staggerIndex() != platform::tilemap::StaggerIndex::Odd)
        fail("ERROR: Maps with the even rows shifted (staggerindex even) are not supported!");
    // Checked once here so that readCell can dereference these layers and sets for every cell
    // without a test.
    for (const char* layer : {"Terrain", "UpperTerrain", "Obstacles"})
        requireLayer(layer);
    for (const char* set : {"terrainTiles", "obstacleTiles", "deployTiles"})
        requireTileSet(set);
    points.clear();
    edges.clear();
    centers.clear();
    corners.clear();
    points = generatePoints();
    buildGraph(width, height);
    points.clear();
    points.shrink_to_fit();
}

// Row by row, because buildGraph works the column and row back out of a point's place in the list.
std::vector<Point> TiledHexagonalMap::generatePoints() const {
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(tileMap().width() * tileMap().height()));
    for (int row = 0; row < tileMap().height(); ++row)
        for (int column = 0; column < tileMap().width(); ++column)
            out.push_back(tileMap().cellPoint(column, row));
    return out;
}

// Linking and borders wait until every cell is read; a fault in readCell leaves centers holding
// just the cells before it, unlinked.
void TiledHexagonalMap::buildGraph(double width, double height) {
    const int columns = tileMap().width();
    _cells = std::vector<Center>(points.size());
    centers.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Center& cell = _cells[i];
        cell.index = static_cast<int>(i);
        cell.point = points[i];
        // The place in the list gives the coordinate: with 10 columns, index 23 is column 3, row
        // 2.
        cell.coordinate = HexaCoordinate(cell.index % columns, cell.index / columns);
        readCell(cell);
        centers.push_back(&cell);
    }
    CellGraph::linkCells(centers, columns, tileMap().height());
    CellGraph::buildBorders(centers, width, height, _edges, _corners);
    for (auto& edge : _edges)
        edges.push_back(&edge);
    for (auto& corner : _corners)
        corners.push_back(&corner);
}

// An UpperTerrain tile, when there is one, gives the cell its terrainType, and the ground tile
// below it only goes into the raised halves; otherwise the Terrain tile decides. With neither,
// terrainType keeps its initial value.
void TiledHexagonalMap::readCell(Center& cell) {
    const TileSet& terrainSet = *tileMap().findTileSet("terrainTiles");
    const TileSet& obstacleSet = *tileMap().findTileSet("obstacleTiles");
    const TileSet& deploySet = *tileMap().findTileSet("deployTiles");
    const auto& kinds = MapElementUtils::get_instance();
    std::optional<TerrainType> ground;
    bool raised = false;
    try {
        const Properties* groundTile =
            tileProperties(*tileMap().findLayer("Terrain"), terrainSet, cell.index);
        if (const Properties* upper =
                tileProperties(*tileMap().findLayer("UpperTerrain"), terrainSet, cell.index)) {
            const std::string* upperType = property(upper, "type");
            cell.terrainType = kinds.terrainIdToEnum(upperType ? *upperType : "");
            const std::string* groundType = property(groundTile, "type");
            // property accepts the null groundTile, so an upper tile over an empty ground cell
            // stops the loading just as one over a tile without a type does.
            if (!groundType) fail("ERROR: Terrain tile without type under upper terrain " + at(cell.point));
            ground = kinds.terrainIdToEnum(*groundType);
            raised = true;
        } else if (groundTile) {
            const std::string* groundType = property(groundTile, "type");
            cell.terrainType = kinds.terrainIdToEnum(groundType ? *groundType : "");
        }
        if (const Properties* obstacle =
                tileProperties(*tileMap().findLayer("Obstacles"), obstacleSet, cell.index)) {
            const std::string* obstacleType = property(obstacle, "type");
            cell.obstacleType = kinds.obstacleIdToEnum(obstacleType ? *obstacleType : "");
        }
    } catch (const mapElements::utils::UnknownKindError& e) {
        // Turned into LoadStopped because the constructor does not catch UnknownKindError. A fail
        // inside the try passes this handler by, since LoadStopped is another type.
        fail("ERROR: " + std::string(e.what()));
    }

    // The deploy part follows the terrain part because generateDeployZone turns LIMBO cells away
    // by their terrainType.
    TileLayer& deployLayer = *_tiledMap->map()->findLayer("Deploy");
    LayerTile& deployTile = deployLayer.tiles()[static_cast<std::size_t>(cell.index)];
    // Tells a deploy tile from an empty one: with a set starting at 40, gid 42 gives 2, while gid
    // 0 gives -40 and is skipped.
    if (static_cast<long long>(deployTile.gid) - static_cast<long long>(deploySet.firstGid()) >= 0) {
        const std::string* province =
            property(tileProperties(deployLayer, deploySet, cell.index), "province");
        if (!province) fail("ERROR: Deploy tile without province " + at(cell.point));
        generateDeployZone(&deployTile, &cell, *province);
    }

    if (!raised) return;
    // A unit stands at the centre's y, so the layer's depth order draws it between the halves.
    auto background = std::make_shared<UpperTerrain>(UpperTerrainType::BACKGROUND, cell.terrainType, ground);
    auto foreground = std::make_shared<UpperTerrain>(UpperTerrainType::FOREGROUND, cell.terrainType, ground);
    // With the centre at y 100.5 the halves get 98.5 and 102.5, and an element placed by
    // MapElement::set_positionNode gets 100, so ySort puts it between them.
    background->setPosition(cell.point.x, cell.point.y - 2);
    foreground->setPosition(cell.point.x, cell.point.y + 2);
    _elementLayer->addChild(background);
    _elementLayer->addChild(foreground);
    cell.upperTerrain = {background.get(), foreground.get()};
    _upperTerrain.push_back(std::move(background));
    _upperTerrain.push_back(std::move(foreground));
}

// Puts one cell into a zone and hides its tile, keeping the gid for changeDeployZoneVisibility.
// When a later call names another zone for the same cell, deployZone takes the later name, while
// entries of both zones point at the one tile.
void TiledHexagonalMap::generateDeployZone(LayerTile* tile, Center* cell, const std::string& zone,
                                           std::uint32_t emptyGid) {
    // A LIMBO cell takes nobody: its tile, if any, stays drawn.
    if (cell->terrainType == TerrainType::LIMBO) return;
    cell->deployZone = zone;
    auto& entries = _deployZones[zone];
    // A cell with no tile, or one hidden by an earlier call, needs some gid to show: with emptyGid
    // 40 the entry stores 40, and showing the zone draws that tile.
    if (tile->gid == 0) tile->gid = emptyGid;
    entries.push_back({tile->gid, tile, cell->point});
    tile->gid = 0; // every zone starts hidden
}

void TiledHexagonalMap::createBuildings(const std::string& provinceOwnerId) {
    const auto* group = tileMap().findObjectGroup("Buildings");
    if (!group) fail("ERROR: Buildings layer not found in map!");
    TileLayer& deployLayer = requireLayer("Deploy");
    const std::uint32_t emptyGid = requireTileSet("deployTiles").firstGid();
    auto& factions = factions::FactionsManager::get_instance();
    auto tileOf = [&](const Center* cell) {
        return &deployLayer.tiles()[static_cast<std::size_t>(cell->index)];
    };
    for (const auto& object : group->objects()) {
        if (object.type != mapElements::buildings::Building::NEUTRAL && object.type != "objective" &&
            !factions.getMemberByName(object.type))
            fail("ERROR: Building owner not found " + object.type);
        std::optional<std::string> name;
        if (const std::string* given = property(&object.properties, "objectiveName")) name = *given;
        auto building = mapElements::buildings::BuildingFactory::get_instance().createBuilding(
            object.name, object.type, name);
        _elementLayer->addChild(building);
        // The point on the ground is the middle of the object's lower edge: an object at (100, 50)
        // sized 64 by 48.5 gives (132, 98).
        const Point foot{object.x + object.width / 2, object.y + std::trunc(object.height)};
        Center* cell = getCenterForXY(foot.x, foot.y);
        if (!cell) fail("ERROR: Building outside the map " + at(foot));
        // Tested before set_positionNode, which overwrites cell->building without looking.
        if (cell->building) fail("ERROR: Center Building already occupied by building " + at(cell->point));
        building->set_positionNode(cell);
        if (!building->objectiveName)
            building->objectiveName = "city-" + std::to_string(platform::Services::random().nextInt(1001));
        mapElements::buildings::events::BuildingEvent added(
            mapElements::buildings::events::BuildingEvent::EVENT_ADD_BUILDING, building.get(),
            provinceOwnerId);
        // Sent once the building has its cell, owner and name, so a listener sees them all. Its
        // deploy zone is laid only afterwards.
        events::MainEventDispatcher::get_instance().dispatchEvent(added);

        // The building's zone is its cell and ring; the ring beyond, where free, goes to "rebels".
        const std::string zone = *building->objectiveName;
        generateDeployZone(tileOf(cell), cell, zone, emptyGid);
        for (Center* n : cell->neighbors) {
            generateDeployZone(tileOf(n), n, zone, emptyGid);
            // Neighbours of neighbours include the centre and the ring itself, which the distance
            // of exactly 2 drops. A cell reached from two ring cells is entered once, as the first
            // visit sets its deployZone.
            for (Center* m : n->neighbors)
                if (!m->deployZone &&
                    CubicCoordinate::distanceTo(m->coordinate.cubic, cell->coordinate.cubic) == 2)
                    generateDeployZone(tileOf(m), m, "rebels", emptyGid);
        }
    }
}

// Places and announces the units first, then gives out AI objectives, then sorts each member's
// units; the sort ranks by objective, so it has to come last.
void TiledHexagonalMap::createUnits() {
    const auto* group = tileMap().findObjectGroup("Units");
    if (!group) fail("ERROR: Unit layer not found in map!");
    auto& factions = factions::FactionsManager::get_instance();
    // Held back until the loop ends, so an objective is built only when every unit is on the map.
    std::vector<std::pair<Unit*, std::string>> aims;
    for (const auto& object : group->objects()) {
        if (!config::UnitsConfig::get_instance().getConfigForUnitId(object.name))
            fail("ERROR: Unit id not found " + object.name);
        if (!factions.getMemberByName(object.type)) fail("ERROR: Unit owner not found " + object.type);
        std::optional<std::string> name;
        if (const std::string* given = property(&object.properties, "objectiveName")) name = *given;
        auto unit =
            mapElements::units::UnitFactory::get_instance().createUnit(object.name, object.type, name);
        if (!unit) fail("ERROR: Unit cannot be built " + object.name);
        _elementLayer->addChild(unit);
        // Units use the object's own x and y, not the middle of its lower edge as buildings do.
        Center* cell = getCenterForXY(object.x, object.y);
        if (!cell) fail("ERROR: Unit outside the map " + at({object.x, object.y}));
        if (cell->content) fail("ERROR: Center content already occupied by Unit" + at(cell->point));
        unit->set_positionNode(cell);
        mapElements::units::events::UnitEvent added(mapElements::units::events::UnitEvent::EVENT_ADD_UNIT,
                                                    unit.get());
        events::MainEventDispatcher::get_instance().dispatchEvent(added);
        if (const std::string* aim = property(&object.properties, "iaObjective"))
            aims.emplace_back(unit.get(), *aim);
    }
    int order = 0;
    for (const auto& [unit, text] : aims)
        unit->set_iaObjective(
            tacticBattle::objectives::ObjectiveFactory::get_instance().buildObjectiveFromString(text,
                                                                                                order++));
    for (auto* member : factions.getAllMembers())
        if (member->tacticalInfo) {
            auto& units = member->tacticalInfo->get_units();
            // Stable, so units of one rank keep the order they had; < 0 turns the three-way result
            // into a strict "before".
            std::stable_sort(units.begin(), units.end(),
                             [](const Unit* a, const Unit* b) { return unitSort(a, b) < 0; });
        }
}

// A defender ranks 0 and a unit without an objective 2, so that pair gives -1. A list to be sorted
// must hold no null, as null compares equal to everything.
int TiledHexagonalMap::unitSort(const Unit* a, const Unit* b) {
    if (!a || !b) return 0;
    auto rank = [](const Unit* u) {
        const auto* aim = u->get_iaObjective();
        if (!aim) return 2;
        return aim->type == tacticBattle::objectives::ObjectiveType::DEFEND ? 0 : 1;
    };
    const int ra = rank(a), rb = rank(b);
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

void TiledHexagonalMap::parseObjectives() {
    const auto& properties = tileMap().properties();
    const auto found = properties.find("objectives");
    if (found == properties.end()) fail("ERROR: objectives not found in tiled map!");
    const std::string& value = found->second;
    // Texts before the first side would belong to nobody; later entries of another head join the
    // side before them.
    const std::string first = value.substr(0, value.find(','));
    // substr up to npos takes the whole text, so a missing ',' or ':' does no harm: "attacker:a,b"
    // gives first "attacker:a" and head "attacker".
    const std::string head = first.substr(0, first.find(':'));
    if (head != "attacker" && head != "defender")
        fail("ERROR: objectives entry \"" + first + "\" names no side (attacker or defender)!");
    auto sides = tacticBattle::objectives::ObjectiveFactory::parseSides(value);
    attackerObjectives = std::move(sides.attacker);
    defenderObjectives = std::move(sides.defender);
}

// Never stops the loading: without the property the value is 5, and text that does not begin with
// a number gives 0.
void TiledHexagonalMap::parseDeployPoints() {
    deployPoints = 5;
    const auto& properties = tileMap().properties();
    const auto found = properties.find("deployPoints");
    if (found == properties.end()) return;
    const auto read = leadingWholeNumber(found->second);
    deployPoints = read.value_or(0);
    // Writing the number back and comparing catches all but the plain form: "12a" counts as 12 and
    // "07" as 7, both traced, while "7" passes silently.
    if (!read || std::to_string(*read) != found->second)
        platform::trace("deployPoints \"" + found->second + "\" of " + _path +
                        " is not a whole number; read as " + std::to_string(deployPoints));
}

// Measures every cell in squared pixels, which spares the square root. A point a little off the
// grid still gets the nearest border cell, so a result does not prove the point lies on the map.
Center* TiledHexagonalMap::getCenterForXY(double x, double y) const {
    double best = 100000000;
    Center* found = nullptr;
    for (Center* cell : centers) {
        const double dx = cell->point.x - x, dy = cell->point.y - y;
        const double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            found = cell;
        }
    }
    return found;
}

Center* TiledHexagonalMap::getCenterForOffsetCoordinate(const Point& offset) const {
    for (Center* cell : centers)
        if (cell->coordinate.offset == offset) return cell;
    return nullptr;
}

// Names without a zone or with an empty one are left out, so do not match the result to the names
// by place.
std::vector<Point> TiledHexagonalMap::getDeployZoneLocations(const std::vector<std::string>& zones) const {
    std::vector<Point> out;
    for (const auto& name : zones) {
        const auto zone = _deployZones.find(name);
        if (zone == _deployZones.end() || zone->second.empty()) continue;
        Point sum;
        for (const auto& entry : zone->second) {
            sum.x += entry.point.x;
            sum.y += entry.point.y;
        }
        // Never zero, as empty zones were skipped above. Cells at (0, 0), (64, 0) and (32, 48)
        // give (32, 16).
        const double n = static_cast<double>(zone->second.size());
        out.push_back({sum.x / n, sum.y / n});
    }
    return out;
}

// An unknown zone is ignored. The entries point into the Deploy layer's tiles, so that layer must
// not be resized after loading.
void TiledHexagonalMap::changeDeployZoneVisibility(const std::string& zone, bool show) {
    const auto found = _deployZones.find(zone);
    if (found == _deployZones.end()) return;
    // A tile shared by two zones follows the last call made for either.
    for (const auto& entry : found->second)
        entry.tile->gid = show ? entry.gid : 0;
}

} // namespace currentGame::map
