#pragma once

#include "currentGame/types/DeployZoneOccupationStatus.h"
#include "currentGame/types/DeployZoneType.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace graph {
class Center;
}
namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::map {
class LevelMap;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::tacticBattle {
class TacticBattleModel;
}

namespace currentGame::ai::tactic::behaviours {

// A computer member's deployments: new units on free cells of its buildings, around them and on its
// own border zones, each cell asked in turn with a draw that its zone and crowding decide, the unit
// kind drawn evenly among the kinds it has left.
class TacticBehaviour {
public:
    using Center = graph::Center;
    using UnitPtr = std::shared_ptr<mapElements::units::Unit>;

    // Fixes the member's border cells for the battle, in a shuffled order.
    TacticBehaviour(factions::FactionMember& member, tacticBattle::TacticBattleModel& model);

    bool canDeployUnits() const;
    void refreshCityDeployZones();
    types::DeployZoneType getDeployZoneType(const Center* cell) const;
    types::DeployZoneOccupationStatus getDeployZoneOccupationStatus(const Center* cell) const;

    // Deploys while it can; a refused deploy ends the loop, which never runs more often than the
    // member had deploy points when it began. The units come in deploy order, in the battle already.
    std::vector<UnitPtr> deployUnits();
    Center* chooseCenterToDeploy() const;
    std::optional<std::string> chooseUnitToDeploy() const;
    // None when the kind is missing, the member may not deploy in the cell's zone or the kind cannot
    // stand on the cell; nothing changes then.
    UnitPtr deployUnit(const std::optional<std::string>& kind, Center* cell);

    const std::vector<Center*>& get_cityDeployZone() const { return _cityDeployZone; }
    const std::vector<Center*>& get_cityNeighborDeployZone() const { return _cityNeighborDeployZone; }
    const std::vector<Center*>& get_borderDeployZone() const { return _borderDeployZone; }

    static constexpr int MAX_PASSES = 4;

private:
    factions::FactionMember* _owner;
    map::LevelMap* _levelMap;
    std::vector<Center*> _cityDeployZone;
    std::vector<Center*> _cityNeighborDeployZone;
    std::vector<Center*> _borderDeployZone;
    std::unordered_set<const Center*> _border;
};

} // namespace currentGame::ai::tactic::behaviours
