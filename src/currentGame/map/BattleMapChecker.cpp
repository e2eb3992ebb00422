/*
 * Checks battle maps against the rules of the battles fought on them and returns the problems
 * found as lines of text. A Reading walks one map in a fixed order: structure, cells, buildings,
 * units, zones, objectives. Later steps rely on what earlier ones stored, namely the kind and zone
 * of each cell and the names given to objects. Around it, other entry points load a map from a
 * path first, turn the traces of a trial load into problems, list the zones of a map, or gather
 * the rules for the shipped maps from the scenario tables.
 */
#include "currentGame/map/BattleMapChecker.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/config/ShippedTables.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/map/BattleMapTrial.h"
#include "currentGame/mapElements/utils/MapElementUtils.h"
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/tilemap/TmxLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace currentGame::map {

using platform::tilemap::TileLayer;
using platform::tilemap::TileMap;
using platform::tilemap::TileSet;

namespace {

// The kinds the upper layer may put over the ground.
const std::set<std::string> kRaised = {"FOREST", "HILL", "MOUNTAIN"};
const std::set<std::string> kBuildingKinds = {"City", "Factory", "Airport", "NavalBase"};
// Owners a building may have besides the members in the rules; a unit may not have these two.
const std::set<std::string> kBuildingOwners = {"objective", "neutral"};
const std::vector<std::string> kLayers = {"Terrain", "UpperTerrain", "Obstacles", "Deploy"};
// The set each layer is read with.
const std::map<std::string, std::string> kLayerSet = {{"Terrain", "terrainTiles"},
                                                      {"UpperTerrain", "terrainTiles"},
                                                      {"Obstacles", "obstacleTiles"},
                                                      {"Deploy", "deployTiles"}};

// Keeps empty pieces and returns at least one: "a,,b" split by "," gives "a", "" and "b", and an
// empty text gives one empty piece. The separator must not be empty, or the loop would never
// advance.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + by.size();
    }
}

// The loader's own conversions decide what names a kind.
template <class Convert> bool names(Convert convert, const std::string& text) {
    // The conversion reports an unknown kind by throwing, and its result is not needed. Exceptions
    // of other types pass through to the caller.
    try {
        convert(mapElements::utils::MapElementUtils::get_instance(), text);
        return true;
    } catch (const mapElements::utils::UnknownKindError&) {
        return false;
    }
}
bool isTerrainKind(const std::string& text) {
    return names([](const auto& kinds, const std::string& t) { kinds.terrainIdToEnum(t); }, text);
}
bool isObstacleKind(const std::string& text) {
    return names([](const auto& kinds, const std::string& t) { kinds.obstacleIdToEnum(t); }, text);
}

// Accepts PTutorial and P1 to P23. The length and digit tests come before stoi, so it sees one or
// two digits and nothing else. "P07" fails on its leading zero and "P24" on the range.
bool isProvinceZone(const std::string& name) {
    if (name == "PTutorial") return true;
    if (name.size() < 2 || name.size() > 3 || name[0] != 'P') return false;
    if (!std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int n = std::stoi(name.substr(1));
    return n >= 1 && n <= 23 && name[1] != '0';
}

// Accepts digits only, so "+5", "5.0" and the empty text all fail.
bool isWholeNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Cell {
    int column, row;
};

// What the loader makes of a map's cells, and the problems met on the way.
class Reading {
public:
    // Keeps references to both arguments, so the map and the rules must outlive the reading.
    Reading(const TileMap& map, const BattleMapChecker::Rules& rules) : _map(map), _rules(rules) {}

    // The order matters. Buildings and units look up the cell kinds, the aims of units may name
    // buildings, and zones are measured after the buildings have taken their cells.
    std::vector<std::string> run() {
        checkStructure();
        if (!_problems.empty()) return _problems; // the rest needs every layer and set
        readCells();
        readBuildings();
        readUnits();
        checkZones();
        checkObjectives();
        return _problems;
    }

    // Needs only the layers and tile sets, so a map without objectives can still be described.
    // Problems met while reading are collected but not returned.
    std::vector<std::string> zoneLines() {
        if (!hasStructure()) return {};
        readCells();
        readBuildings();
        std::vector<std::string> lines;
        for (const auto& [zone, cells] : _zoneCells)
            lines.push_back(zone + ": " + std::to_string(cells.size()) + " cells, " +
                            std::to_string(effectiveCells(zone)) +
                            " left once the buildings take their rings");
        return lines;
    }

private:
    void problem(const std::string& what) { _problems.push_back(_map.path() + ": " + what); }

    // Cells are numbered row by row: on a map 10 wide, index 23 is column 3, row 2.
    std::string at(int index) const {
        return "(" + std::to_string(index % _map.width()) + ", " + std::to_string(index / _map.width()) + ")";
    }

    // Narrower than checkStructure: it covers just the lookups that readCells and property()
    // dereference without a test of their own.
    bool hasStructure() const {
        for (const auto& name : kLayers)
            if (!_map.findLayer(name)) return false;
        for (const auto& [layer, set] : kLayerSet)
            if (!_map.findTileSet(set)) return false;
        return true;
    }

    // Goes through all its tests instead of stopping at the first failure, so one run lists
    // everything the structure lacks. In run(), the later steps depend on it having found nothing.
    void checkStructure() {
        if (_map.staggerAxis() != platform::tilemap::StaggerAxis::Y)
            problem("staggered by columns (staggeraxis x); the battle code needs staggered rows");
        if (_map.staggerIndex() != platform::tilemap::StaggerIndex::Odd)
            problem("even rows shifted (staggerindex even); the battle code shifts odd rows");
        for (const auto& name : kLayers)
            if (!_map.findLayer(name)) problem("no tile layer \"" + name + "\"");
        for (const auto& set : {"terrainTiles", "obstacleTiles", "deployTiles"})
            if (!_map.findTileSet(set)) problem("no tile set \"" + std::string(set) + "\"");
        for (const auto& group : {"Units", "Buildings"})
            if (!_map.findObjectGroup(group)) problem("no object group \"" + std::string(group) + "\"");
        if (!_map.properties().contains("objectives")) problem("no map property \"objectives\"");
    }

    // The property of a layer's tile read with its own set, or null; checks the tile is drawn from
    // that set too, so what the player sees is what the game reads.
    const std::string* property(const std::string& layerName, int index, const char* name) {
        const TileLayer& layer = *_map.findLayer(layerName);
        const TileSet& set = *_map.findTileSet(kLayerSet.at(layerName));
        const std::uint32_t gid = layer.tiles()[static_cast<std::size_t>(index)].gid;
        // In the Tiled format gid 0 marks an empty cell, which is no problem in itself.
        if (gid == 0) return nullptr;
        const TileSet* drawn = _map.tileSetForGid(gid);
        if (drawn != &set)
            problem("layer \"" + layerName + "\" cell " + at(index) + ": gid " + std::to_string(gid) +
                    " is read from \"" + set.name() + "\" but drawn from \"" +
                    (drawn ? drawn->name() : "no set") + "\"");
        // Gids count across all tile sets, so the set's first gid is subtracted: with a first gid
        // of 101, gid 105 is tile 4. The value is widened beforehand so that a gid below the set's
        // first one comes out negative and is caught by the next test.
        const long long local = static_cast<long long>(gid) - set.firstGid();
        if (local < 0 || local >= set.tileCount()) {
            problem("layer \"" + layerName + "\" cell " + at(index) + ": gid " + std::to_string(gid) +
                    " is no tile of \"" + set.name() + "\"");
            return nullptr;
        }
        const auto* props = set.tileProperties(local);
        // A tile without any properties is treated like one that lacks this name, and the caller
        // decides whether that is a problem.
        if (!props) return nullptr;
        const auto it = props->find(name);
        return it == props->end() ? nullptr : &it->second;
    }

    void readCells() {
        const int cells = _map.width() * _map.height();
        // Both per-cell lists get their full size before the loop, because the building and unit
        // steps index them directly.
        _terrain.assign(static_cast<std::size_t>(cells), "");
        _zone.assign(static_cast<std::size_t>(cells), "");
        for (int i = 0; i < cells; ++i) {
            const std::string* ground = property("Terrain", i, "type");
            const std::string* upper = property("UpperTerrain", i, "type");
            if (!ground) {
                problem("cell " + at(i) + " has no terrain");
            } else if (!isTerrainKind(*ground)) {
                problem("cell " + at(i) + ": \"" + *ground + "\" names no terrain kind");
            }
            // Stays empty when there is neither ground nor raised terrain. A raised tile over
            // missing ground still gives the cell its kind, though the missing ground has been
            // reported.
            std::string kind = ground ? *ground : "";
            if (upper) {
                if (!kRaised.contains(*upper))
                    problem("cell " + at(i) + ": raised terrain \"" + *upper +
                            "\" is not FOREST, HILL or MOUNTAIN");
                kind = *upper;
            } else if (_map.findLayer("UpperTerrain")->tiles()[static_cast<std::size_t>(i)].gid != 0) {
                // An empty cell gives a null type as well, so the gid decides: only a tile that is
                // really there is reported.
                problem("cell " + at(i) + ": its raised-terrain tile has no \"type\"");
            }
            _terrain[static_cast<std::size_t>(i)] = kind;
            // An obstacle tile without a type is passed over here; only a type that names no
            // obstacle kind is reported.
            if (const std::string* obstacle = property("Obstacles", i, "type");
                obstacle && !isObstacleKind(*obstacle))
                problem("cell " + at(i) + ": \"" + *obstacle + "\" names no obstacle kind");
            const int column = i % _map.width(), row = i / _map.width();
            // The outermost cells must be LIMBO. On a map of 10 columns and 8 rows those are
            // columns 0 and 9 and rows 0 and 7.
            const bool rim =
                row == 0 || column == 0 || row == _map.height() - 1 || column == _map.width() - 1;
            if (rim && kind != "LIMBO") problem("cell " + at(i) + " on the rim is " + kind + ", not LIMBO");

            // Ends the pass for a cell without a deploy tile, so any check meant for every cell
            // has to stand above this line.
            if (_map.findLayer("Deploy")->tiles()[static_cast<std::size_t>(i)].gid == 0) continue;
            const std::string* province = property("Deploy", i, "province");
            if (!province) {
                problem("deploy tile at " + at(i) + " has no \"province\"");
            } else if (!isProvinceZone(*province)) {
                problem("deploy tile at " + at(i) + ": \"" + *province + "\" is no province");
            } else if (kind == "LIMBO") {
                problem("deploy tile at " + at(i) + " on LIMBO: it would stay drawn and take nobody");
            } else if (kind == "SEA") {
                problem("deploy tile at " + at(i) + " on SEA, where no unit may deploy");
            } else {
                // Only a tile that passed the tests above joins a zone, so a misplaced one does
                // not count towards the zone's size.
                _zone[static_cast<std::size_t>(i)] = *province;
                _zoneCells[*province].push_back(i);
            }
        }
    }

    // The cell the loader puts an object on: the nearest centre, the earlier of two equally near.
    std::optional<int> nearest(double x, double y) const {
        // Distances are compared as squares, so this start value limits the search to centres less
        // than 10000 map units away. A point farther than that from every centre gives no cell.
        double best = 100000000;
        std::optional<int> found;
        for (int row = 0; row < _map.height(); ++row)
            for (int column = 0; column < _map.width(); ++column) {
                const auto p = _map.cellPoint(column, row);
                const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
                if (d < best) {
                    best = d;
                    found = row * _map.width() + column;
                }
            }
        return found;
    }

    // The six cells around one, with odd rows shifted to the right. For column 4, an even row
    // touches columns 3 and 4 in the rows above and below, an odd row touches columns 4 and 5.
    // Neighbours outside the map are left out, so a cell at the edge has fewer than six.
    std::vector<int> neighbours(int index) const {
        const int column = index % _map.width(), row = index / _map.width();
        const int odd = row & 1;
        const int around[6][2] = {{1, 0}, {-1, 0}, {odd, -1}, {odd - 1, -1}, {odd, 1}, {odd - 1, 1}};
        std::vector<int> out;
        for (const auto& d : around) {
            const int c = column + d[0], r = row + d[1];
            if (c >= 0 && r >= 0 && c < _map.width() && r < _map.height())
                out.push_back(r * _map.width() + c);
        }
        return out;
    }

    // Reports the problem itself, so a caller only has to skip the object when this is false. A
    // cell with an empty kind passes, since its missing terrain was reported by readCells, which
    // must have run before.
    bool playable(int index, const std::string& what) {
        const std::string& kind = _terrain[static_cast<std::size_t>(index)];
        if (kind == "LIMBO" || kind == "SEA") {
            problem(what + " stands on " + kind + " at " + at(index));
            return false;
        }
        return true;
    }

    void nameTarget(const std::string& name, const std::string& what, bool building) {
        if (name.empty()) {
            problem(what + " has an empty objectiveName");
            return;
        }
        // Buildings and units share one set of names, so a unit cannot reuse the name of a
        // building either.
        if (!_named.insert(name).second) problem(what + ": objectiveName \"" + name + "\" is used twice");
        // Building names are also kept apart, because a capture objective accepts nothing else. A
        // name used twice is still entered here, which avoids a follow-up problem for objectives
        // that aim at it.
        if (building) _buildingNames.insert(name);
    }

    void readBuildings() {
        const auto* group = _map.findObjectGroup("Buildings");
        // The zone listing gets here without the full structure check, so the group may be absent.
        if (!group) return;
        std::set<int> taken;
        for (const auto& o : group->objects()) {
            const std::string what = "building " + std::to_string(o.id) + " (" + o.name + ")";
            if (!kBuildingKinds.contains(o.name))
                problem(what + " is no building kind (City, Factory, Airport, NavalBase)");
            if (!kBuildingOwners.contains(o.type) && !_rules.members.contains(o.type))
                problem(what + ": owner \"" + o.type + "\" is no member of every scenario that fights here");
            const auto name = o.properties.find("objectiveName");
            if (name == o.properties.end()) {
                // Every building needs a name, because that name becomes the zone of its cell and
                // ring.
                problem(what + " has no objectiveName");
            } else {
                nameTarget(name->second, what, true);
            }
            // The point is the middle of the width, and y plus the height cut to a whole number: x
            // 100, y 50, width 64 and height 48.7 give (132, 98).
            const auto cell = nearest(o.x + o.width / 2, o.y + static_cast<long long>(o.height));
            if (!cell || !playable(*cell, what)) continue;
            // A shared cell is reported, but the building still claims its zone below.
            if (!taken.insert(*cell).second)
                problem(what + " shares the cell " + at(*cell) + " with another building");
            // Its zone is its cell and its ring, over whatever zone they were in.
            if (name == o.properties.end()) continue;
            // Only _zone changes here. _zoneCells keeps the cells as painted, and effectiveCells
            // compares the two to see what was lost. Where two rings overlap, the later building
            // in the group wins.
            _zone[static_cast<std::size_t>(*cell)] = name->second;
            // LIMBO cells in the ring keep their zone entry, while SEA cells are taken like land.
            for (int n : neighbours(*cell))
                if (_terrain[static_cast<std::size_t>(n)] != "LIMBO")
                    _zone[static_cast<std::size_t>(n)] = name->second;
        }
    }

    void readUnits() {
        const auto* group = _map.findObjectGroup("Units");
        if (!group) return;
        // Separate from the set used for buildings, so a unit may stand on a building's cell
        // without a problem.
        std::set<int> taken;
        // Aims are judged after the loop, because a unit may aim at another whose name comes later
        // in the group.
        std::vector<std::pair<std::string, std::string>> aims;
        for (const auto& o : group->objects()) {
            const std::string what = "unit " + std::to_string(o.id) + " (" + o.name + ")";
            if (!_rules.unitIds.contains(o.name)) problem(what + " is no unit id of the unit table");
            if (!_rules.members.contains(o.type))
                problem(what + ": owner \"" + o.type + "\" is no member of every scenario that fights here");
            // Optional for a unit, unlike for a building; an empty name is still reported.
            if (const auto name = o.properties.find("objectiveName"); name != o.properties.end())
                nameTarget(name->second, what, false);
            if (const auto aim = o.properties.find("iaObjective"); aim != o.properties.end())
                aims.emplace_back(what, aim->second);
            // A unit is placed by its bare x and y, without the size that is added for a building.
            const auto cell = nearest(o.x, o.y);
            if (!cell || !playable(*cell, what)) continue;
            if (!taken.insert(*cell).second)
                problem(what + " shares the cell " + at(*cell) + " with another unit");
        }
        // Unit objectives are built without the battle's side names.
        for (const auto& [what, text] : aims)
            for (const auto& p : BattleMapChecker::objectiveProblems(text, targets(false), _buildingNames))
                problem(what + ": iaObjective: " + p);
    }

    // Works on a copy, so members, factions and side names never enter _named, where they would
    // turn up as duplicates of object names.
    std::set<std::string> targets(bool sides) const {
        std::set<std::string> out = _named;
        out.insert(_rules.members.begin(), _rules.members.end());
        out.insert(_rules.factions.begin(), _rules.factions.end());
        if (sides) out.insert({"attacker", "defender"});
        return out;
    }

    // Falls back to 5 when the property is absent or not a whole number; checkZones reports the
    // second case.
    int deployPoints() const {
        const auto it = _map.properties().find("deployPoints");
        return it == _map.properties().end() || !isWholeNumber(it->second) ? 5 : std::stoi(it->second);
    }

    // Counts the painted cells that still belong to the zone. If 12 cells are painted and a
    // building with its full ring of six takes 7 of them, 5 are left. The zone must have an entry
    // in _zoneCells, as at() throws without one.
    int effectiveCells(const std::string& zone) const {
        int n = 0;
        for (int i : _zoneCells.at(zone))
            n += _zone[static_cast<std::size_t>(i)] == zone;
        return n;
    }

    void checkZones() {
        if (const auto it = _map.properties().find("deployPoints");
            it != _map.properties().end() && !isWholeNumber(it->second))
            problem("deployPoints \"" + it->second + "\" is not a whole number");
        // Looks from the rules to the map for missing zones; the next loop looks from the map to
        // the rules for surplus ones.
        for (const auto& zone : _rules.zones)
            if (!_zoneCells.contains(zone)) problem("no deploy zone for " + zone + ", which fights here");
        for (const auto& [zone, cells] : _zoneCells) {
            // Spare zones may be present but are not demanded, and they must be large enough like
            // the others. A zone that belongs to neither set is reported once and not measured.
            if (!_rules.zones.contains(zone) && !_rules.spareZones.contains(zone)) {
                problem("deploy zone " + zone + " belongs to no province that fights here");
                continue;
            }
            const int left = effectiveCells(zone);
            // Exactly as many cells as deploy points is enough.
            if (left < deployPoints())
                problem("deploy zone " + zone + " keeps " + std::to_string(left) +
                        " cells once the buildings take " + "their rings, fewer than the " +
                        std::to_string(deployPoints()) + " deploy points");
        }
    }

    void checkObjectives() {
        // In run(), checkStructure has already made sure that the property exists, so at() finds
        // it.
        const std::string& value = _map.properties().at("objectives");
        // Expects entries such as "attacker:capture->Bridge" separated by commas. A trailing comma
        // leaves an empty entry, which is reported, as is an entry with a second colon.
        for (const auto& entry : split(value, ",")) {
            const auto parts = split(entry, ":");
            if (parts.size() != 2)
                problem("objectives entry \"" + entry + "\" is not side:objectives");
            else if (parts[0] != "attacker" && parts[0] != "defender")
                problem("objectives entry \"" + entry + "\" is for \"" + parts[0] +
                        "\", not attacker or defender");
        }
        // The texts of each side as the loader reads them.
        platform::TraceCapture quiet; // texts before any side are reported above
        const auto sides = tacticBattle::objectives::ObjectiveFactory::parseSides(value);
        for (const auto& [side, texts] :
             {std::pair{"attacker", &sides.attacker}, {"defender", &sides.defender}}) {
            // A side without objectives has completed them all and wins at its first turn.
            if (texts->empty()) problem("no objectives for the " + std::string(side));
            // The side names are valid targets here, while the aims of single units are checked
            // without them.
            for (const auto& text : *texts)
                for (const auto& p : BattleMapChecker::objectiveProblems(text, targets(true), _buildingNames))
                    problem("objectives of the " + std::string(side) + ": " + p);
        }
    }

    const TileMap& _map;
    const BattleMapChecker::Rules& _rules;
    // Grows in the order the problems are met; run() also tests it to stop after a faulty
    // structure.
    std::vector<std::string> _problems;
    std::vector<std::string> _terrain; // per cell: the kind the cell gets (raised over ground)
    std::vector<std::string> _zone;    // per cell: the zone it ends up in
    // Zone name to the indices of the cells painted with it on the Deploy layer; buildings do not
    // change it.
    std::map<std::string, std::vector<int>> _zoneCells;
    // _buildingNames is the part of _named that a capture objective may aim at.
    std::set<std::string> _named, _buildingNames;
};

} // namespace

// Holds the parser's result against a stricter split of the same text. In "defend->Bridge*3" the
// type is "defend", the target "Bridge" and the number of turns 3.
std::vector<std::string> BattleMapChecker::objectiveProblems(const std::string& text,
                                                             const std::set<std::string>& targets,
                                                             const std::set<std::string>& buildings) {
    const std::string quoted = "\"" + text + "\"";
    const auto parsed = tacticBattle::objectives::ObjectiveFactory::parse(text);
    // A refusal by the parser is reported as a missing arrow. Past this point the split has to
    // give at least two pieces, because pieces[1] is read without a test.
    if (!parsed) return {quoted + " has no \"->\""};
    // What the objective parser ignores or reads leniently is a slip in a map file.
    const auto pieces = split(text, "->");
    // Returns at once, since with a second arrow it is unclear where the target ends.
    if (pieces.size() > 2) return {quoted + " has more than one \"->\""};
    std::vector<std::string> out;
    const std::string& type = pieces[0];
    if (type != "capture" && type != "defend" && type != "destroy")
        out.push_back(quoted + ": \"" + type + "\" is not capture, defend or destroy");
    const auto target = split(pieces[1], "*");
    if (target.size() > 2) out.push_back(quoted + " has more than one \"*\"");
    // The turns part is optional, so "defend->Bridge" passes. With it, "*x" fails the digit test
    // and "*0" fails because turns must be above 0.
    if (target.size() >= 2 && (!isWholeNumber(target[1]) || parsed->turns <= 0))
        out.push_back(quoted + ": turns \"" + target[1] + "\" is not a whole number above 0");
    const std::string& name = parsed->target;
    // A capture is held to building names alone, while the other types may also aim at whatever is
    // in `targets`. The type used here is the one the parser settled on, not the raw text tested
    // above.
    if (parsed->type == tacticBattle::objectives::ObjectiveType::CAPTURE && !buildings.contains(name)) {
        out.push_back(quoted + ": \"" + name + "\" is no building to capture");
    } else if (!targets.contains(name) && !buildings.contains(name)) {
        out.push_back(quoted + ": \"" + name + "\" names nothing on the map or in the scenario");
    }
    return out;
}

// An empty list means that none of the checks found a problem.
std::vector<std::string> BattleMapChecker::check(const TileMap& map, const Rules& rules) {
    return Reading(map, rules).run();
}

std::vector<std::string> BattleMapChecker::check(const std::string& path, const Rules& rules) {
    platform::TraceCapture quiet; // the refusal is the problem reported
    auto loaded = platform::tilemap::TmxLoader::load(path);
    // A map that cannot be loaded gives a single line, the loader's error, and no further checks.
    if (!loaded) return {loaded.error};
    return check(*loaded.map, rules);
}

std::vector<std::string> BattleMapChecker::loadProblems(const ShippedMap& map) {
    std::vector<std::string> out;
    for (const auto& battle : map.battles) {
        // Members are loaded before the capture starts, so traces from this step are not counted
        // as problems of the map.
        BattleMapTrial::loadMembers(battle.scenarioId, battle.scenarioPath);
        platform::TraceCapture traces;
        {
            // The inner block ends the trial's life before the lines are read, so what its
            // destruction traces is captured too.
            BattleMapTrial trial;
            trial.load(map.path, battle.ownerId);
        }
        for (const auto& line : traces.lines())
            out.push_back(map.path + " (" + battle.scenarioId + ":" + battle.provinceId + "): " + line);
    }
    return out;
}

std::vector<std::string> BattleMapChecker::describeZones(const TileMap& map) {
    // Empty rules are enough, because they only influence problems, and zoneLines does not return
    // those.
    static const Rules none;
    return Reading(map, none).zoneLines();
}

// Works in two passes. The first goes through the provinces of all scenarios and gathers, for each
// map path, who fights there; the second reduces that to one set of rules per map. Maps found on
// disk that no province uses are added at the end.
std::vector<BattleMapChecker::ShippedMap> BattleMapChecker::shippedMaps() {
    namespace cells = config::cells;
    const auto scenarios = config::ShippedTables::loadGlobalTables();
    std::set<std::string> unitIds;
    for (const auto& [id, row] : config::UnitsConfig::get_instance().get_config())
        unitIds.insert(id);

    struct Use {
        std::vector<std::string> provinces;
        // One set per province that uses the map, kept apart so that they can be intersected
        // later.
        std::vector<std::set<std::string>> members, factions;
        std::set<std::string> zones;
        std::vector<BattleMapChecker::Battle> battles;
    };
    std::map<std::string, Use> uses;
    // `uses` sorts its keys, so this list remembers the order in which the paths were first met.
    std::vector<std::string> order;
    std::set<std::string> firstMembers, firstFactions, firstProvinces;
    for (const auto& scenario : scenarios) {
        std::set<std::string> members, factions;
        for (const auto& [id, row] :
             config::ShippedTables::readRows(scenario.localPath + "/Faction Members.csv")) {
            members.insert(id);
            factions.insert(cells::text(row, "FACTION"));
        }
        // Compared by address, which works because the loop variable is a reference into
        // `scenarios`. The first scenario's names serve later for maps that no province uses.
        if (&scenario == &scenarios.front()) firstMembers = members, firstFactions = factions;
        const auto provinces = config::ShippedTables::readRows(scenario.localPath + "/Provinces.csv");
        if (&scenario == &scenarios.front())
            for (const auto& [id, row] : provinces)
                firstProvinces.insert(id);
        for (const auto& [id, row] : provinces) {
            const std::string path = cells::text(row, "MAP");
            // Has to be tested before uses[path] below, which creates the entry.
            if (!uses.contains(path)) order.push_back(path);
            Use& use = uses[path];
            use.provinces.push_back(scenario.id + ":" + id);
            use.members.push_back(members);
            use.factions.push_back(factions);
            // If P3 is fought on this map, names P4 as a neighbour and is itself named by P7, the
            // map needs zones for P3, P4 and P7.
            use.zones.insert(id);
            use.battles.push_back({scenario.id, scenario.localPath, id, cells::text(row, "OWNER")});
            // A province attacks the neighbours it names and is attacked by those that name it.
            for (const auto& n : cells::list(row, "CONNECTS_TO"))
                if (!n.empty()) use.zones.insert(n);
            for (const auto& [other, otherRow] : provinces)
                for (const auto& n : cells::list(otherRow, "CONNECTS_TO"))
                    if (n == id) use.zones.insert(other);
        }
    }
    // Keeps what all the sets contain: {A, B, C} and {B, C, D} give {B, C}. The list must not be
    // empty; an entry in `uses` is created together with its first set, so that holds here.
    auto common = [](const std::vector<std::set<std::string>>& sets) {
        std::set<std::string> out = sets.front();
        for (const auto& s : sets)
            std::erase_if(out, [&](const std::string& x) { return !s.contains(x); });
        return out;
    };
    std::vector<ShippedMap> out;
    for (const auto& path : order) {
        const Use& use = uses[path];
        // Members and factions are narrowed to those common to every use, so an owner on the map
        // exists wherever it is played. Zones are the union instead, as each battle needs its own.
        out.push_back({path,
                       use.provinces,
                       {common(use.members), common(use.factions), use.zones, {}, unitIds},
                       use.battles});
    }
    // Maps no province names (the test map) are held to the new-game scenario's members.
    std::vector<std::string> extra;
    std::error_code ec;
    // With an error code the iterator does not throw when the folder cannot be opened; the loop
    // then simply adds no maps.
    for (const auto& entry : std::filesystem::directory_iterator(platform::AssetFiles::resolve("maps"), ec))
        if (entry.path().extension() == ".tmx" && !uses.contains("maps/" + entry.path().filename().string()))
            extra.push_back("maps/" + entry.path().filename().string());
    // The order of directory entries is unspecified, so sorting keeps the result the same from run
    // to run.
    std::sort(extra.begin(), extra.end());
    // These maps require no zone, but any province of the first scenario may have one as a spare.
    // Their single battle has an empty province and owner.
    for (const auto& path : extra)
        out.push_back({path,
                       {},
                       {firstMembers, firstFactions, {}, firstProvinces, unitIds},
                       {{scenarios.front().id, scenarios.front().localPath, "", ""}}});
    return out;
}

} // namespace currentGame::map
