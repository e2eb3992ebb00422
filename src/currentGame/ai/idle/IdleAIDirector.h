/*
 * Splits purchase planning into raters, which judge one id each and return nothing when it is no
 * candidate, and chooseMinRating, which keeps the lowest result. chooseNextUpgrade combines the
 * group winners, and update stores the outcome as the plan that get_plan exposes.
 */
#pragma once

#include "currentGame/ai/idle/BaseIdleAIDirector.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace currentGame::idle {
class IdleEngine;
}
namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::ai::idle {

// toString uses these values as indexes into its name table, so new kinds must be added there in
// the same order, and carryOut needs a case for them.
enum class AIIdleUpgradeType { INFRASTRUCTURE, FACTORY, UNIT };

// One candidate purchase: its price fixed when rated, and a rating where lower is better.
struct UpgradeRating {
    std::string id;
    AIIdleUpgradeType type;
    // Not recalculated while the plan waits for money.
    double cost;
    double rating;
};

// A computer member's purchase planner: plans one purchase, waits for the money, buys, plans again.
class IdleAIDirector : public BaseIdleAIDirector {
public:
    using Rater = std::function<std::optional<UpgradeRating>(const std::string&)>;

    IdleAIDirector(currentGame::idle::IdleEngine* idleEngine, factions::FactionMember* owner);

    void update() override;
    std::string toString() const override;
    void destroy() override;

    std::optional<UpgradeRating> chooseNextUpgrade();
    static std::optional<UpgradeRating> chooseMinRating(const std::vector<std::string>& ids,
                                                        const Rater& rate);

    std::optional<UpgradeRating> getMinCostInfrastructureRating(const std::string& id) const;
    std::optional<UpgradeRating> getInfrastructureRating(const std::string& id) const;
    std::optional<UpgradeRating> getFactoryRating(const std::string& id) const;
    std::optional<UpgradeRating> getUnitRating(const std::string& id) const;

    const std::optional<UpgradeRating>& get_plan() const { return _upgradeNext; }

private:
    void carryOut(const UpgradeRating& plan);

    // Borrowed, like the owner; destroy sets both to null without deleting them.
    currentGame::idle::IdleEngine* _idleEngine;
    factions::FactionMember* _owner;
    // Empty means that the next update may plan.
    std::optional<UpgradeRating> _upgradeNext;
    std::optional<UpgradeRating> _bestUnitRating;
};

} // namespace currentGame::ai::idle
