#pragma once

#include <memory>
#include <string>
#include <vector>

namespace currentGame::map {
class LevelMap;
}
namespace currentGame::mapElements {
class MapElement;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::mapElements::buildings {
class Building;
}

namespace currentGame::tacticBattle {

// The roster of the battle being fought: every unit on the battlefield and every building of the
// map, in the order they were added, and the battle's map. Constructing one makes it the current
// model of `TacticBattleHelper`.
class TacticBattleModel {
public:
    using UnitPtr = std::shared_ptr<mapElements::units::Unit>;
    using BuildingPtr = std::shared_ptr<mapElements::buildings::Building>;

    TacticBattleModel();
    ~TacticBattleModel();
    TacticBattleModel(const TacticBattleModel&) = delete;
    TacticBattleModel& operator=(const TacticBattleModel&) = delete;

    // The map is owned by the battle screen's display tree.
    void init(map::LevelMap* levelMap) { _levelMap = levelMap; }
    map::LevelMap* get_levelMap() const { return _levelMap; }
    const std::vector<UnitPtr>& get_allUnits() const { return _allUnits; }
    const std::vector<BuildingPtr>& get_allBuildings() const { return _allBuildings; }

    void addUnit(UnitPtr unit);
    void addBuilding(BuildingPtr building);
    // Both remove the first occurrence; absent: nothing.
    void withdrawUnit(const mapElements::units::Unit* unit) { removeUnit(unit); }
    void destroyUnit(const mapElements::units::Unit* unit) { removeUnit(unit); }

    // A new list: the units, then the buildings.
    std::vector<std::shared_ptr<mapElements::MapElement>> getAllMapElements() const;

    // The first element bearing that objective name, or none.
    UnitPtr getUnitByName(const std::string& name) const;
    BuildingPtr getBuildingByName(const std::string& name) const;

private:
    void removeUnit(const mapElements::units::Unit* unit);

    map::LevelMap* _levelMap = nullptr;
    std::vector<UnitPtr> _allUnits;
    std::vector<BuildingPtr> _allBuildings;
};

} // namespace currentGame::tacticBattle
