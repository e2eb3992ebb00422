/*
 * Pins the game's enumerations to literals: their indexes, names, listing order and lookup from a
 * name. Reordering or respelling a checked enumerator fails here.
 */
#include "currentGame/types/AttackProbability.h"
#include "currentGame/types/PlayerMissionStance.h"
#include "currentGame/types/UnitCategory.h"
#include "currentGame/types/UnitRole.h"
#include "currentGame/types/WinProbability.h"

#include <gtest/gtest.h>

using namespace currentGame::types;

TEST(Enumeration, NamesIndexesAndLookup) {
    EXPECT_EQ(enumIndex(WinProbability::HIGH), 0);
    // NONE is last here but first in AttackProbability, so the raw indexes must not be mixed: 3 is
    // NONE in one and HIGH in the other.
    EXPECT_EQ(enumIndex(WinProbability::NONE), 3);
    EXPECT_EQ(enumIndex(AttackProbability::NONE), 0);
    EXPECT_EQ(enumIndex(AttackProbability::HIGH), 3);
    EXPECT_EQ(enumName(PlayerMissionStance::EVENT_OCCURED), "EVENT_OCCURED");

    const auto roles = enumValues<UnitRole>();
    std::vector<std::string> names;
    for (auto r : roles)
        names.push_back(enumName(r));
    EXPECT_EQ(names, (std::vector<std::string>{"INFANTRY", "HERO", "GOD", "MONSTER"}));

    EXPECT_EQ(enumFromName<UnitRole>("INFANTRY"), UnitRole::INFANTRY);
    EXPECT_EQ(enumFromName<UnitCategory>("INFANTRY"), UnitCategory::INFANTRY);
    EXPECT_EQ(enumFromName<UnitRole>("MONSTER"), UnitRole::MONSTER);
    // Lookup matches exactly: other letter case or a trailing space finds nothing.
    EXPECT_FALSE(enumFromName<UnitRole>("Infantry"));
    EXPECT_FALSE(enumFromName<UnitRole>("INFANTRY "));
}
