/*
 * Builds a unit's movement, attack, defence and ability data from one configuration row, and
 * answers the questions that rest on that data. Each constructor reads its own columns and shares
 * no state with the others. Unrecognised movement kinds and ability names don't stop the build:
 * the first fall back to tank values, the second are traced and left out.
 */
#include "currentGame/config/CellKinds.h"
#include "currentGame/idle/utils/IdleUtils.h"
#include "currentGame/mapElements/units/unit/Attack.h"
#include "currentGame/mapElements/units/unit/Defense.h"
#include "currentGame/mapElements/units/unit/Movement.h"
#include "currentGame/mapElements/units/unit/SpecialAbilities.h"
#include "platform/Services.h"
#include "platform/Trace.h"

#include <algorithm>
#include <cmath>

namespace currentGame::mapElements::units::unit {

namespace cells = currentGame::config::cells;
using currentGame::idle::utils::IdleUtils;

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
    // Without a match the "TANK" values set in the initialiser list stay; the comparison is exact,
    // so "foot" moves as "TANK" too.
    for (const auto& k : kMovementKinds)
        if (kind == k.name) {
            movementType = k.name;
            soundId = k.sound;
            soundLoop = k.loop;
        }
}

Attack::Attack(const zentho::config::RowMap& row)
    : minRange(cells::integer(row, "MIN_ATK_RNG")), maxRange(cells::integer(row, "MAX_ATK_RNG")),
      ammo(cells::integer(row, "AMMO")),
      criticalRatio(IdleUtils::parseLeadingReal(cells::text(row, "CRITICAL"))),
      firstAttackProbability(IdleUtils::parseLeadingReal(cells::text(row, "FIRST_ATTACK"))),
      values{cells::integer(row, "ATK_SOFT"), cells::integer(row, "ATK_HARD"),
             cells::integer(row, "ATK_MAGIC")},
      attackType(cells::enumeration<types::AttackType>(row, "ATK_TYPE")),
      soundBase("SND_ATK_" + cells::text(row, "ATK_TYPE")) {}

// For a sword the number is 1 to 3: a draw of 0.9 gives floor(2.7) = 2, so "3" is appended.
std::string Attack::nextSoundId() const {
    int variant = 1;
    if (attackType == types::AttackType::SWORD)
        variant = 1 + std::min(2, static_cast<int>(std::floor(platform::Services::random().next() * 3)));
    return soundBase + std::to_string(variant);
}

Defense::Defense(const zentho::config::RowMap& row)
    : armorType(cells::enumeration<types::TargetType>(row, "ARMOR_TYPE")), values{cells::integer(
                                                                               row, "DEF_GROUND")} {}

SpecialAbilities::SpecialAbilities(const zentho::config::RowMap& row) {
    const std::string cell = cells::text(row, "ABILITIES");
    // An empty cell must return here: the loop would otherwise handle one empty name and trace it
    // as unknown.
    if (cell.empty()) return;
    std::size_t start = 0;
    for (;;) {
        // With "CaptureCity;PrepareToAttack" the first pass finds ';' at 11, cuts out 0 to 10 and
        // restarts at 12; the second finds none and takes the rest.
        const std::size_t end = cell.find(';', start);
        std::string name = cell.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (name == CAPTURE_CITY || name == PREPARE_TO_ATTACK)
            _names.push_back(std::move(name));
        else
            platform::trace("Unknown unit ability \"" + name + "\" of " + cells::text(row, "ID") +
                            " ignored");
        // Must come before the step below: npos + 1 wraps to 0 and would start the cell over,
        // without end.
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

bool SpecialAbilities::canCaptureBuildings() const {
    return has(CAPTURE_CITY);
}

// Searches the names kept by the constructor, so an ignored name reads as absent.
bool SpecialAbilities::has(const std::string& name) const {
    return std::find(_names.begin(), _names.end(), name) != _names.end();
}

} // namespace currentGame::mapElements::units::unit
