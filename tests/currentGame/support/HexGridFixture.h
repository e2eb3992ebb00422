#pragma once

// A small battle grid in memory: width × height cells linked like a loaded map (hexagonal
// neighbours clockwise from east, then the links along the two zigzag sides), terrain and
// obstacles painted from rows of letters, units of given members placed on cells.

#include "currentGame/factions/Faction.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/map/CubicCoordinate.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

#include <cassert>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class HexGrid {
public:
    using Center = graph::Center;
    using TerrainType = currentGame::mapElements::terrains::TerrainType;
    using ObstacleType = currentGame::mapElements::obstacles::ObstacleType;
    using Unit = currentGame::mapElements::units::Unit;

    static constexpr double CELL_WIDTH = 64;
    static constexpr double ROW_HEIGHT = 48;

    HexGrid(int width, int height, std::optional<TerrainType> terrain = TerrainType::GRASSLAND)
        : _width(width), _height(height), _cells(static_cast<std::size_t>(width * height)) {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                Center& cell = at(c, r);
                cell.index = r * width + c;
                cell.coordinate = currentGame::map::HexaCoordinate(c, r);
                cell.point = {c * CELL_WIDTH + (r & 1) * CELL_WIDTH / 2 + CELL_WIDTH / 2,
                              r * ROW_HEIGHT + 32};
                cell.terrainType = terrain;
            }
        for (auto& cell : _cells)
            for (const auto& direction : currentGame::map::CubicCoordinate::DIRECTIONS)
                if (auto* n =
                        find(currentGame::map::HexaCoordinate::fromCubic(cell.coordinate.cubic + direction)))
                    cell.neighbors.push_back(n);
        // The outermost centres of each zigzag side stand in a line and are linked two rows apart.
        for (int r = 0; r + 2 < height; ++r) {
            const int column = r % 2 == 0 ? 0 : width - 1;
            link(at(column, r), at(column, r + 2));
        }
    }
    HexGrid(const HexGrid&) = delete;
    HexGrid& operator=(const HexGrid&) = delete;
    ~HexGrid() {
        _units.clear(); // before the members they may belong to
        if (_membersAdded) currentGame::factions::FactionsManager::reset();
    }

    int width() const { return _width; }
    int height() const { return _height; }
    std::vector<Center>& cells() { return _cells; }
    Center& at(int column, int row) {
        assert(column >= 0 && column < _width && row >= 0 && row < _height);
        return _cells[static_cast<std::size_t>(row * _width + column)];
    }
    Center* find(const currentGame::map::HexaCoordinate& c) {
        return c.column() >= 0 && c.column() < _width && c.row() >= 0 && c.row() < _height
                   ? &at(c.column(), c.row())
                   : nullptr;
    }

    // One letter per cell, row by row: L limbo, S snow, T tundra, D desert, F forest, G grassland,
    // M mountain, H hill, B beach, W sea (water), '.' no terrain kind.
    void paintTerrain(const std::vector<std::string>& rows) {
        paint(rows, [](Center& cell, char letter) {
            const std::string letters = "LSTDFGMHBW";
            const auto at = letters.find(letter);
            cell.terrainType =
                at == std::string::npos ? std::nullopt : std::optional(static_cast<TerrainType>(at));
        });
    }
    // One letter per cell: r road, h highway, v river, b bridge, '.' none.
    void paintObstacles(const std::vector<std::string>& rows) {
        paint(rows, [](Center& cell, char letter) {
            const std::string letters = "rhvb";
            const auto at = letters.find(letter);
            cell.obstacleType =
                at == std::string::npos ? std::nullopt : std::optional(static_cast<ObstacleType>(at));
        });
    }

    // Registers a member of a faction for the enemy test; the grid clears the factions when it goes.
    void addMember(const std::string& id, const std::string& faction) {
        auto& factions = currentGame::factions::FactionsManager::get_instance();
        if (!factions.getFactionByName(faction))
            factions.addFaction(std::make_unique<currentGame::factions::Faction>(faction, ""));
        zentho::config::RowMap row;
        for (auto [k, v] : {std::pair{"ID", id.c_str()},
                            {"NAME", id.c_str()},
                            {"COLOR", "red"},
                            {"ICOLOR", "0"},
                            {"AVATAR", ""},
                            {"CPU", "TRUE"},
                            {"PRIMARY", "FALSE"},
                            {"AI", "simple"},
                            {"FACTION", faction.c_str()},
                            {"PRODUCTION_SPOTS", "1"},
                            {"MONEY_BASE", "0"},
                            {"UPDATE_TICKS", "1"},
                            {"INITIAL_ARMY", ""},
                            {"ACTION_BASE", "60"},
                            {"ACTION_MULT", "1"},
                            {"ACTION_FUNC", "LINEAL"}})
            row[k] = std::string(v);
        factions.addMemberToFaction(std::make_unique<currentGame::factions::FactionMember>(row, "MAIN"),
                                    faction);
        _membersAdded = true;
    }

    // A unit row of the unit table's columns: attack 4 on every armour, defence 2, range 1 to 1.
    static zentho::config::RowMap unitRow(const std::string& id, const std::string& movementType = "FOOT",
                                          int movementRange = 3) {
        zentho::config::RowMap row;
        const std::string range = std::to_string(movementRange);
        for (auto [k, v] : {std::pair{"ID", id.c_str()},
                            {"NAME", id.c_str()},
                            {"ROLE", "INFANTRY"},
                            {"UNIT_TYPE", "GROUND"},
                            {"CATEGORY", "INFANTRY"},
                            {"ARMATURE", "Units/Test"},
                            {"ATK_SOFT", "4"},
                            {"ATK_HARD", "4"},
                            {"ATK_MAGIC", "4"},
                            {"ATK_TYPE", "SWORD"},
                            {"ARMOR_TYPE", "SOFT"},
                            {"DEF_GROUND", "2"},
                            {"CRITICAL", "0"},
                            {"FIRST_ATTACK", "0"},
                            {"MIN_ATK_RNG", "1"},
                            {"MAX_ATK_RNG", "1"},
                            {"AMMO", "10"},
                            {"MOV_RNG", range.c_str()},
                            {"FUEL", "99"},
                            {"MOV_TYPE", movementType.c_str()},
                            {"ABILITIES", ""}})
            row[k] = std::string(v);
        return row;
    }

    // Puts a new unit of the owner on the cell; the grid keeps it.
    Unit& place(int column, int row, const std::string& owner, const std::string& movementType = "FOOT") {
        return place(std::make_unique<Unit>(unitRow("U" + std::to_string(_units.size()), movementType)),
                     column, row, owner);
    }
    Unit& place(std::unique_ptr<Unit> unit, int column, int row, const std::string& owner) {
        Center& cell = at(column, row);
        unit->set_owner(owner);
        unit->set_positionNode(&cell);
        cell.content = unit.get();
        _units.push_back(std::move(unit));
        return *_units.back();
    }

private:
    static void link(Center& a, Center& b) {
        a.neighbors.push_back(&b);
        b.neighbors.push_back(&a);
    }
    template <class Paint> void paint(const std::vector<std::string>& rows, Paint apply) {
        assert(static_cast<int>(rows.size()) == _height);
        for (int r = 0; r < _height; ++r) {
            assert(static_cast<int>(rows[static_cast<std::size_t>(r)].size()) == _width);
            for (int c = 0; c < _width; ++c)
                apply(at(c, r), rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
    }

    int _width;
    int _height;
    std::vector<Center> _cells; // never resized: the links point into it
    std::vector<std::unique_ptr<Unit>> _units;
    bool _membersAdded = false;
};

// Cells as (column, row) pairs, to compare with a written list.
using Offsets = std::vector<std::pair<int, int>>;
inline Offsets offsetsOf(const std::vector<graph::Center*>& cells) {
    Offsets out;
    for (const auto* c : cells)
        out.push_back({c->coordinate.column(), c->coordinate.row()});
    return out;
}

} // namespace testsupport
