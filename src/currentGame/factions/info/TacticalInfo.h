#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::mapElements::buildings {
class Building;
}
namespace currentGame::tacticBattle::objectives {
class IObjective;
}
namespace currentGame::ai::tactic {
class BaseAIDirector;
}

namespace currentGame::factions {

class FactionMember;

// A member's state in the current battle: its units, deployments, losses and kills, buildings,
// objectives and the battle director that plays a computer member's turns. Lives for one battle.
class TacticalInfo {
public:
    using Unit = mapElements::units::Unit;
    using Building = mapElements::buildings::Building;
    using IObjective = tacticBattle::objectives::IObjective;

    TacticalInfo(FactionMember* member, bool faceLeft, const std::string& aiType);
    ~TacticalInfo();
    TacticalInfo(const TacticalInfo&) = delete;
    TacticalInfo& operator=(const TacticalInfo&) = delete;

    void addUnit(Unit* unit);
    void deployUnit(Unit* unit);
    void withdrawUnit(Unit* unit);
    void destroyUnit(Unit* unit, bool keepObject = false);
    void awardKill(Unit* enemy) { _destroyedUnits.push_back(enemy); }
    void addBuilding(Building* building);
    void removeBuilding(Building* building);
    // Takes the objective, pursued by this member from now on.
    void addObjective(std::unique_ptr<IObjective> objective);

    const std::vector<Unit*>& get_units() const { return _units; }
    // The list itself: the map loader orders it once the map's units have joined.
    std::vector<Unit*>& get_units() { return _units; }
    int get_unitsLeft() const { return static_cast<int>(_units.size()); }
    const std::vector<Building*>& get_buildings() const { return _buildings; }
    const std::vector<std::unique_ptr<IObjective>>& get_objectives() const { return _objectives; }
    const std::vector<Unit*>& get_lostUnits() const { return _lostUnits; }
    const std::vector<Unit*>& get_destroyedUnits() const { return _destroyedUnits; }
    const std::vector<Unit*>& get_deployedUnits() const { return _deployedUnits; }
    bool get_canDeployUnits() const;
    bool hasFailedAnyObjective() const;
    bool hasCompletedAllObjectives() const;
    // With the number of all buildings of the battle, or asking the battle being played.
    double getBattleEfficiency(int buildingsInBattle) const;
    double getBattleEfficiency() const;
    FactionMember* get_owner() const { return _parent; }
    void destroy();

    bool isPlaying = false;
    bool faceLeft;
    tsl::ordered_map<std::string, std::int32_t> deployableUnits;
    std::int32_t deployPoints = 0;
    std::unique_ptr<ai::tactic::BaseAIDirector> aiDirector;

private:
    std::vector<Unit*> _units;
    FactionMember* _parent;
    std::vector<std::unique_ptr<IObjective>> _objectives;
    std::vector<Unit*> _lostUnits;
    std::vector<Unit*> _destroyedUnits;
    std::vector<Unit*> _deployedUnits;
    std::vector<Building*> _buildings;
};

} // namespace currentGame::factions
