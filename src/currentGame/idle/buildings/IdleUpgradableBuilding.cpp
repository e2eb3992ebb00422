/*
 * Prices building purchases: a quote sums the cost curve level by level, for a fixed quantity or
 * for as many levels as the money covers, and is then cut to the level cap.
 */
#include "currentGame/idle/buildings/IdleUpgradableBuilding.h"

#include "currentGame/config/CellKinds.h"

#include <algorithm>
#include <limits>

namespace currentGame::idle::buildings {

namespace cells = currentGame::config::cells;

namespace {
// A curve that never rises above 0 would buy levels for ever; no budget needs more levels than this.
constexpr int kMostLevelsPerQuote = 100000;
} // namespace

// The smallest int as lower bound lets zero and negative caps through, which mean no maximum.
IdleUpgradableBuilding::IdleUpgradableBuilding(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), name(cells::text(row, "NAME")), needs(cells::list(row, "NEEDS")),
      maxLevel(cells::count(row, "MAX_LEVEL", std::numeric_limits<int>::min(), MOST_LEVELS)),
      _upgrator(cells::finiteReal(row, "BASE_COST"), cells::finiteReal(row, "COST_MULT"),
                cells::curveKind(row, "COST_FUNC")) {}

// An id absent from the map counts as lacking, and a building without needs passes.
bool IdleUpgradableBuilding::hasNeededResources(const StrategicResourceCounts& held) const {
    return std::all_of(needs.begin(), needs.end(), [&](const std::string& need) {
        auto it = held.find(need);
        return it != held.end() && it->second >= 1;
    });
}

Quote IdleUpgradableBuilding::getUpgradeCostTo(double level, int n) const {
    // A negative n gives an empty quote, not a negative quantity.
    Quote quote{0, std::max(n, 0)};
    for (int i = 0; i < n; ++i)
        quote.cost += _upgrator.getUpgradeCost(level + i);
    return quote;
}

Quote IdleUpgradableBuilding::getUpgradeCost(UpgradeMode mode, double level, double money) const {
    Quote quote;
    switch (mode) {
    case UpgradeMode::UPGRADE_1X:
        quote = getUpgradeCostTo(level, 1);
        break;
    case UpgradeMode::UPGRADE_10X:
        quote = getUpgradeCostTo(level, 10);
        break;
    case UpgradeMode::UPGRADE_MAX:
        quote = getMaxUpgradesFor(level, money);
        // When not even one level is affordable, the price of the next one is still quoted, so a
        // quote does not prove that the money suffices.
        if (quote.quantity == 0) quote = getUpgradeCostTo(level, 1);
        break;
    }
    // Prices are summed again for the levels that remain: at level 7 with a cap of 10, a quote for
    // ten becomes one for three. At the cap it is empty.
    if (maxLevel > 0 && level + quote.quantity > maxLevel)
        quote = getUpgradeCostTo(level, static_cast<int>(std::max(maxLevel - level, 0.0)));
    return quote;
}

Quote IdleUpgradableBuilding::getMaxUpgradesFor(double level, double money) const {
    double price = _upgrator.getUpgradeCost(level);
    // The budget already has the next level's price taken off. With money 30 and a flat price of
    // 10 it runs 20, 10, 0, so two levels are bought, not three.
    double budget = money - price;
    Quote quote;
    while (budget > 0 && quote.quantity < kMostLevelsPerQuote) {
        quote.cost += price;
        quote.quantity += 1;
        price = _upgrator.getUpgradeCost(level + quote.quantity);
        budget -= price;
    }
    return quote;
}

} // namespace currentGame::idle::buildings
