/*
 * Reads a unit's weapon from its configuration row and names the sound of each attack. The three
 * attack values are stored in the order soft, hard, magic, which must match the TargetType indices
 * that valueAgainst() uses.
 */
#include "currentGame/mapElements/units/unit/Attack.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/idle/utils/IdleUtils.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace currentGame::mapElements::units::unit {

namespace cells = currentGame::config::cells;
using currentGame::idle::utils::IdleUtils;

Attack::Attack(const zentho::config::RowMap& row, const Unit& unit)
    : minRange(cells::integer(row, "MIN_ATK_RNG")), maxRange(cells::integer(row, "MAX_ATK_RNG")),
      ammo(cells::integer(row, "AMMO")),
      criticalRatio(IdleUtils::parseLeadingReal(cells::text(row, "CRITICAL"))),
      firstAttackProbability(IdleUtils::parseLeadingReal(cells::text(row, "FIRST_ATTACK"))),
      values{cells::integer(row, "ATK_SOFT"), cells::integer(row, "ATK_HARD"),
             cells::integer(row, "ATK_MAGIC")},
      rangeHeuristic(&unit), attackType(cells::enumeration<types::AttackType>(row, "ATK_TYPE")),
      soundBase("SND_ATK_" + cells::text(row, "ATK_TYPE")) {}

// A sword's draw of 0.5 gives floor(1.5) = 1, so variant 2; min() keeps a draw of 1 from yielding
// 4. Other weapons take no random number.
std::string Attack::nextSoundId() const {
    int variant = 1;
    if (attackType == types::AttackType::SWORD)
        variant = 1 + std::min(2, static_cast<int>(std::floor(platform::Services::random().next() * 3)));
    return soundBase + std::to_string(variant);
}

} // namespace currentGame::mapElements::units::unit
