#pragma once

#include "currentGame/idle/UpgradeMode.h"
#include "currentGame/idle/utils/IdleUpgrator.h"
#include "zentho/config/RowMap.h"

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace currentGame::idle::buildings {

// Strategic resource id → count, as a member's provinces supply them.
using StrategicResourceCounts = tsl::ordered_map<std::string, int>;

// Base of factories and infrastructures: name, needs, level cap and cost curve.
class IdleUpgradableBuilding {
public:
    // The highest level a table may name (a cap, or the level a product needs); the shipped sets name 10.
    static constexpr int MOST_LEVELS = 100000;

    explicit IdleUpgradableBuilding(const zentho::config::RowMap& row);
    virtual ~IdleUpgradableBuilding() = default;

    // Every needed strategic resource is held with a count of at least 1.
    bool hasNeededResources(const StrategicResourceCounts& held) const;
    // The summed price of levels level … level + n − 1.
    Quote getUpgradeCostTo(double level, int n) const;
    Quote getUpgradeCost(UpgradeMode mode, double level, double money) const;
    double getUnitaryUpgradeCost(double level) const { return getUpgradeCostTo(level, 1).cost; }
    // The most consecutive levels whose summed price stays strictly below the money.
    Quote getMaxUpgradesFor(double level, double money) const;
    const utils::IdleUpgrator& get_upgrator() const { return _upgrator; }

    std::string id;
    std::string name;
    std::vector<std::string> needs;
    int maxLevel; // 0 or less: no maximum

private:
    utils::IdleUpgrator _upgrator;
};

} // namespace currentGame::idle::buildings
