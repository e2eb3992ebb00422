#pragma once

#include "currentGame/idle/buildings/IdleUpgradableBuilding.h"

#include <tsl/ordered_map.h>

#include <array>
#include <string>
#include <vector>

namespace currentGame::idle::utils {

// How fast an economy of the current catalogue grows, for balancing: a member who buys the cheapest
// next building level whenever it can pay it, with every building unlocked
// or only those that a given set of strategic resources unlocks.
class EconomyPacing {
public:
    // One difficulty as the economy sees it: the length of a time unit and the starting-money factor.
    struct Profile {
        std::string difficulty;
        double timeUnitMs;
        double moneyMultiplier;
    };
    // The difficulty tables of the settings, for the player and for computer members.
    static const std::array<Profile, 4>& humanProfiles();
    static const std::array<Profile, 4>& computerProfiles();

    struct Result {
        double firstPurchaseSeconds = -1; // -1: never within the horizon
        double secondPurchaseSeconds = -1;
        // Factory id → seconds at which it reached level 1, 2, …; shorter when the horizon ended first.
        tsl::ordered_map<std::string, std::vector<double>> factoryLevelSeconds;
        // Factory id → income per second at the moment it reached level 1, 2, …
        tsl::ordered_map<std::string, std::vector<double>> factoryLevelIncome;
        int purchases = 0;

        // Seconds until the factory stands at the level, or -1 when it did not within the horizon.
        double secondsToLevel(const std::string& factoryId, int level) const;
        // Income per second when the factory reached the level; -1 when it did not.
        double incomeAtLevel(const std::string& factoryId, int level) const;
        // Seconds until the first product that needs a factory level of at least `level` can be trained.
        double secondsToFirstProductOfLevel(int level) const;
    };

    // Runs the catalogue in the registries (factories with their products, infrastructures). With
    // `held`, only the buildings whose needs those strategic resources meet are bought.
    static Result simulate(double baseMoney, const Profile& profile, double horizonSeconds,
                           const buildings::StrategicResourceCounts* held = nullptr);
};

} // namespace currentGame::idle::utils
