/*
 * Sets a unit's range, fuel, movement costs and sound from its configuration row. One table ties
 * each "MOV_TYPE" name to a sound and to a function that makes the cost object, so a single lookup
 * settles them together. Kinds may share costs and differ in sound, as JET and PROPELLER do.
 */
#include "currentGame/mapElements/units/unit/Movement.h"

#include "currentGame/astar/AirMovementHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/NavalMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"
#include "currentGame/config/CellKinds.h"

#include <algorithm>
#include <iterator>

namespace currentGame::mapElements::units::unit {

namespace cells = currentGame::config::cells;

namespace {
struct MovementKind {
    const char* name;
    std::unique_ptr<astar::MovementHeuristic> (*costs)(const Unit&);
    const char* sound;
    bool loop;
};
// Gives the heuristic classes one common function signature, so that the table can hold a plain
// pointer to each maker.
template <class H> std::unique_ptr<astar::MovementHeuristic> costs(const Unit& unit) {
    return std::make_unique<H>(&unit);
}
// The last entry is also the kind of any other text.
constexpr MovementKind kMovementKinds[] = {
    {"FOOT", &costs<astar::FootMovementHeuristic>, "SND_MOV_FOOT", true},
    {"JET", &costs<astar::AirMovementHeuristic>, "SND_MOV_JET", false},
    {"NAVAL", &costs<astar::NavalMovementHeuristic>, "SND_MOV_SHIP", false},
    {"PROPELLER", &costs<astar::AirMovementHeuristic>, "SND_MOV_PROPELLER", true},
    {"SUB", &costs<astar::NavalMovementHeuristic>, "SND_MOV_SUB", false},
    {"TANK", &costs<astar::TankMovementHeuristic>, "SND_MOV_TANK", false},
};
} // namespace

Movement::Movement(const zentho::config::RowMap& row, const Unit& unit)
    : range(cells::integer(row, "MOV_RNG")), fuel(cells::integer(row, "FUEL")) {
    const std::string cell = cells::text(row, "MOV_TYPE");
    const auto* kind = std::find_if(std::begin(kMovementKinds), std::end(kMovementKinds),
                                    [&](const MovementKind& k) { return cell == k.name; });
    // Falls back to the last row, so "TANK" must stay there; a row appended after it would become
    // the default.
    if (kind == std::end(kMovementKinds)) kind = std::end(kMovementKinds) - 1;
    movementType = kind->name;
    heuristic = kind->costs(unit);
    soundId = kind->sound;
    soundLoop = kind->loop;
}

} // namespace currentGame::mapElements::units::unit
