#include "currentGame/mapElements/units/unit/Movement.h"

#include "currentGame/config/CellKinds.h"

namespace currentGame::mapElements::units::unit {

namespace cells = currentGame::config::cells;

namespace {
struct MovementKind {
    const char* name;
    const char* sound;
    bool loop;
};
constexpr MovementKind kMovementKinds[] = {
    {"FOOT", "SND_MOV_FOOT", true},           {"JET", "SND_MOV_JET", false}, {"NAVAL", "SND_MOV_SHIP", false},
    {"PROPELLER", "SND_MOV_PROPELLER", true}, {"SUB", "SND_MOV_SUB", false}, {"TANK", "SND_MOV_TANK", false},
};
} // namespace

Movement::Movement(const zentho::config::RowMap& row)
    : range(cells::integer(row, "MOV_RNG")), fuel(cells::integer(row, "FUEL")), movementType("TANK"),
      soundId("SND_MOV_TANK"), soundLoop(false) {
    const std::string kind = cells::text(row, "MOV_TYPE");
    for (const auto& k : kMovementKinds)
        if (kind == k.name) {
            movementType = k.name;
            soundId = k.sound;
            soundLoop = k.loop;
        }
}

} // namespace currentGame::mapElements::units::unit
