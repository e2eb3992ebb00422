/*
 * Simulates a buyer who takes the cheapest next building level, and records when each factory
 * level was bought and at what income. The clock runs in the profile's time units and is converted
 * to seconds when a purchase is recorded. Infrastructure purchases raise the income, while factory
 * purchases only extend the lists in the result. The lookup methods read those lists, where entry
 * 0 belongs to level 1.
 */
#include "currentGame/idle/utils/EconomyPacing.h"

#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"

#include <limits>
#include <type_traits>

namespace currentGame::idle::utils {

using buildings::IdleFactory;
using buildings::IdleInfrastructure;

const std::array<EconomyPacing::Profile, 4>& EconomyPacing::humanProfiles() {
    static const std::array<Profile, 4> profiles{
        {{"Easy", 500, 48}, {"Normal", 1000, 24}, {"Hard", 1200, 12}, {"Iron Man", 2000, 1}}};
    return profiles;
}

const std::array<EconomyPacing::Profile, 4>& EconomyPacing::computerProfiles() {
    static const std::array<Profile, 4> profiles{
        {{"Easy", 2000, 0.5}, {"Normal", 1200, 1}, {"Hard", 1000, 5}, {"Iron Man", 800, 10}}};
    return profiles;
}

double EconomyPacing::Result::secondsToLevel(const std::string& factoryId, int level) const {
    auto it = factoryLevelSeconds.find(factoryId);
    // Level 0 or below counts as reached at 0 seconds, even for an unknown id; a level beyond the
    // recorded ones gives -1.
    if (it == factoryLevelSeconds.end() || level < 1 || static_cast<std::size_t>(level) > it->second.size())
        return level <= 0 ? 0 : -1;
    return it->second[static_cast<std::size_t>(level - 1)];
}

double EconomyPacing::Result::incomeAtLevel(const std::string& factoryId, int level) const {
    auto it = factoryLevelIncome.find(factoryId);
    // Unlike the time lookup, level 0 gives -1 here, because no income is recorded for it.
    if (it == factoryLevelIncome.end() || level < 1 || static_cast<std::size_t>(level) > it->second.size())
        return -1;
    return it->second[static_cast<std::size_t>(level - 1)];
}

double EconomyPacing::Result::secondsToFirstProductOfLevel(int level) const {
    double best = -1;
    for (auto* factory : IdleFactory::getOrderedList())
        for (const auto& [product, needed] : factory->get_products()) {
            if (needed < level) continue;
            const double t = secondsToLevel(factory->id, needed);
            // A time of -1 means never reached, so it must be kept out of the minimum.
            if (t >= 0 && (best < 0 || t < best)) best = t;
        }
    return best;
}

EconomyPacing::Result EconomyPacing::simulate(double baseMoney, const Profile& profile, double horizonSeconds,
                                              const buildings::StrategicResourceCounts* held) {
    auto unlocked = [held](auto list) {
        // Without `held` the test is false for every building and nothing is removed.
        std::erase_if(list, [held](const auto* b) { return held && !b->hasNeededResources(*held); });
        return list;
    };
    const auto infrastructures = unlocked(IdleInfrastructure::getOrderedList());
    const auto factories = unlocked(IdleFactory::getOrderedList());
    std::vector<int> infraLevels(infrastructures.size(), 0), factoryLevels(factories.size(), 0);
    Result result;
    // Runs over the unfiltered list, so a locked factory still has an entry, with empty lists.
    for (auto* f : IdleFactory::getOrderedList()) {
        result.factoryLevelSeconds[f->id] = {};
        result.factoryLevelIncome[f->id] = {};
    }

    // With a time unit of 500 ms, a horizon of 3600 seconds is 7200 units.
    const double horizonUnits = horizonSeconds * 1000 / profile.timeUnitMs;
    double money = baseMoney * profile.moneyMultiplier;
    double income = 0; // per time unit
    double now = 0;    // time units
    // Income is constant between purchases, so the clock jumps straight to the next affordable price.
    for (;;) {
        double price = std::numeric_limits<double>::infinity();
        int pick = -1;
        bool isFactory = false;
        for (std::size_t i = 0; i < infrastructures.size(); ++i) {
            const double p = infrastructures[i]->getUnitaryUpgradeCost(infraLevels[i]);
            // The comparison is strict and infrastructures go first, so at equal prices an
            // infrastructure beats a factory and the earlier entry of a list wins.
            if (p < price) price = p, pick = static_cast<int>(i), isFactory = false;
        }
        for (std::size_t i = 0; i < factories.size(); ++i) {
            // A maxLevel of 0 or less sets no upper limit.
            if (factories[i]->maxLevel > 0 && factoryLevels[i] >= factories[i]->maxLevel) continue;
            const double p = factories[i]->getUnitaryUpgradeCost(factoryLevels[i]);
            if (p < price) price = p, pick = static_cast<int>(i), isFactory = true;
        }
        if (pick < 0 || !(price < std::numeric_limits<double>::infinity())) break;
        if (money < price) {
            // Without income the money cannot grow, and the division below needs a positive rate.
            if (income <= 0) break;
            // At price 300 with 100 in hand and an income of 50, the clock moves on by 4 units.
            // Money is then set to the price itself, so rounding cannot leave a remainder.
            now += (price - money) / income;
            money = price;
        }
        // Tested before paying, so a purchase past the horizon leaves no trace in the result.
        if (now > horizonUnits) break;
        money -= price;
        const double seconds = now * profile.timeUnitMs / 1000;
        if (++result.purchases == 1) result.firstPurchaseSeconds = seconds;
        if (result.purchases == 2) result.secondPurchaseSeconds = seconds;
        const auto index = static_cast<std::size_t>(pick);
        if (isFactory) {
            ++factoryLevels[index];
            result.factoryLevelSeconds[factories[index]->id].push_back(seconds);
            result.factoryLevelIncome[factories[index]->id].push_back(income * 1000 / profile.timeUnitMs);
        } else {
            auto* infra = infrastructures[index];
            // Has to run before the level is raised, as both rates are taken from the old level.
            income += infra->getIncomeRate(infraLevels[index] + 1) - infra->getIncomeRate(infraLevels[index]);
            ++infraLevels[index];
        }
    }
    return result;
}

} // namespace currentGame::idle::utils
