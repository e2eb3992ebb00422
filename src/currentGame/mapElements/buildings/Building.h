#pragma once

#include "currentGame/mapElements/MapElement.h"
#include "currentGame/mapElements/buildings/attributes/BuildingType.h"

#include <optional>
#include <string>
#include <vector>

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::buildings {

// A capturable building of the battle map, shown in its owner's colour. It gives each member its
// deploy points once per battle and heals its owner's ground units on cities and factories.
class Building : public MapElement {
public:
    static constexpr double HEAL_POINTS = 2;
    static constexpr const char* NEUTRAL = "neutral";
    static constexpr const char* CAPTURED_MESSAGE = "Building captured, Deploy Points available!";

    Building(attributes::BuildingType type, const std::optional<std::string>& ownerId,
             std::optional<std::string> objectiveName);
    ~Building() override;
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

    // The armature and the deploy points of a kind.
    static const char* armatureFor(attributes::BuildingType type);
    static int deployPointsFor(attributes::BuildingType type);

    void set_positionNode(graph::Center* cell) override;
    // Moves the building from the old owner's battle state to the new one's and shows its colour;
    // an id that names no member shows "neutral".
    void set_owner(const std::optional<std::string>& id) override;

    attributes::BuildingType get_type() const { return type; }
    // The kind's points the first time this member asks, 0 afterwards; the message is shown only
    // when points are given.
    int retrieveDeployPoints(const std::string& memberId, bool showMessage = true);
    bool couldHealUnit(const units::Unit& unit) const;
    bool canHeal() const;
    void healCurrentUnit();
    bool canDeployUnits() const { return true; }
    void destroy();

    const attributes::BuildingType type;

private:
    std::vector<std::string> _deployPointsTakenBy;
};

} // namespace currentGame::mapElements::buildings
