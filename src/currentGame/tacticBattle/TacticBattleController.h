#pragma once

#include "platform/EventDispatcher.h"

#include <memory>
#include <string>

namespace currentGame::mapElements::units {
class Unit;
namespace events {
class UnitEvent;
}
} // namespace currentGame::mapElements::units
namespace currentGame::mapElements::buildings {
class Building;
namespace events {
class BuildingEvent;
}
} // namespace currentGame::mapElements::buildings
namespace currentGame::tacticBattle::objectives {
class IObjective;
}

namespace currentGame::tacticBattle {

class TacticBattleModel;

// Keeps the battle roster and each member's battle state in step with the units and buildings
// that join, are deployed, withdrawn or die, as the event bus announces them. Its listeners are
// the first of their types on the battle's bus, so they run before any other.
class TacticBattleController {
public:
    using Unit = mapElements::units::Unit;
    using Building = mapElements::buildings::Building;

    // Listens on the current bus at once; the model must outlive the controller.
    explicit TacticBattleController(TacticBattleModel* model);
    ~TacticBattleController();
    TacticBattleController(const TacticBattleController&) = delete;
    TacticBattleController& operator=(const TacticBattleController&) = delete;

    // Registers the unit with the model and its owner; a deployed unit takes a deploy point and
    // one unit of its kind from the owner's stock. Then "UnitEvent::EVENT_UNIT_ADDED".
    void addUnit(Unit* unit, bool deployed = false);
    // Takes the unit off the battlefield, refunds its owner and destroys the unit object.
    void withdrawUnit(Unit* unit);
    // Registers the building; one of the owner "objective" goes to `owner` with its deploy points.
    void addBuilding(Building* building, const std::string& owner);
    void addObjectiveToFactionMember(const std::string& memberId,
                                     std::unique_ptr<objectives::IObjective> objective);

    void onDeployUnit(mapElements::units::events::UnitEvent& event);
    void onAddUnit(mapElements::units::events::UnitEvent& event);
    void onWithdrawUnit(mapElements::units::events::UnitEvent& event);
    void onAddBuilding(mapElements::buildings::events::BuildingEvent& event);
    // Takes the dead unit off, and reports its owner and faction when nothing of them is left.
    void onUnitDestroyed(mapElements::units::events::UnitEvent& event);

private:
    TacticBattleModel* _tacticBattleModel;
    platform::Subscriptions _subscriptions;
};

} // namespace currentGame::tacticBattle
