/*
 * Plans and makes purchases for one faction member through its idle engine. An update either works
 * on the stored plan or makes a new one, never both. Planning rates the candidates of three groups
 * (infrastructure, factories, units), takes the lowest rating of each group and compares the
 * winners. Ratings are roughly price over income, so they read as waiting time and a lower one is
 * better. The price stored in the plan is what later updates compare with the engine's money
 * before carryOut places the order.
 */
#include "currentGame/ai/idle/IdleAIDirector.h"

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "platform/Trace.h"
#include "zentho/utils/NumberUtil.h"

#include <cmath>

namespace currentGame::ai::idle {

using currentGame::idle::buildings::IdleFactory;
using currentGame::idle::buildings::IdleInfrastructure;
using currentGame::idle::resources::IdleProduct;

IdleAIDirector::IdleAIDirector(currentGame::idle::IdleEngine* idleEngine, factions::FactionMember* owner)
    : _idleEngine(idleEngine), _owner(owner) {}

void IdleAIDirector::update() {
    // Both pointers are null after destroy, which turns later updates into no-ops.
    if (!_idleEngine || !_owner) return;
    if (_upgradeNext) {
        if (_upgradeNext->cost <= _idleEngine->get_money()) {
            // Copied and cleared before buying: the reference given to carryOut would dangle if it
            // pointed into the optional being reset, and the next update starts planning afresh.
            const UpgradeRating plan = *_upgradeNext;
            _upgradeNext.reset();
            carryOut(plan);
        } else if (_owner->cpuControlled && _upgradeNext->type != AIIdleUpgradeType::UNIT &&
                   !_idleEngine->get_hasArmy()) {
            // A computer member without an army does not save up for buildings. The unaffordable
            // plan is dropped so that the next update can choose again, perhaps a unit; a unit
            // plan is kept until the money is there.
            _upgradeNext.reset();
        }
        return;
    }
    // A member that holds no provinces plans nothing, though a plan made earlier is still carried
    // out above.
    if (_owner->strategicInfo && !_owner->strategicInfo->get_provinces().empty())
        _upgradeNext = chooseNextUpgrade();
}

void IdleAIDirector::carryOut(const UpgradeRating& plan) {
    switch (plan.type) {
    case AIIdleUpgradeType::INFRASTRUCTURE:
        _idleEngine->upgradeInfrastructure(plan.id);
        break;
    case AIIdleUpgradeType::FACTORY:
        _idleEngine->upgradeFactory(plan.id);
        break;
    // The price test in update comes first on both paths, so even a free unit is created only once
    // the money would cover its cost.
    case AIIdleUpgradeType::UNIT:
        // Until it has an army a computer member gets its units free.
        if (_owner->cpuControlled && !_idleEngine->get_hasArmy())
            _idleEngine->forceProductCreation(plan.id);
        else
            _idleEngine->produce(plan.id);
        break;
    }
}

// Needs a live engine: update checks the pointer before calling, and nothing here checks it again.
std::optional<UpgradeRating> IdleAIDirector::chooseNextUpgrade() {
    const double income = _idleEngine->globalIncomeRate;
    // With no income the waiting-time ratings mean little, so the cheapest unlocked infrastructure
    // is taken to get income going.
    if (income <= 0)
        return chooseMinRating(IdleInfrastructure::getIds(),
                               [this](const std::string& id) { return getMinCostInfrastructureRating(id); });
    auto choice = chooseMinRating(IdleInfrastructure::getIds(),
                                  [this](const std::string& id) { return getInfrastructureRating(id); });
    auto factory = chooseMinRating(IdleFactory::getIds(),
                                   [this](const std::string& id) { return getFactoryRating(id); });
    std::optional<UpgradeRating> unit;
    if (_idleEngine->hasAvailableProductionSpots()) {
        unit = chooseMinRating(IdleProduct::getIds(),
                               [this](const std::string& id) { return getUnitRating(id); });
        if (unit && !_idleEngine->get_hasArmy()) {
            platform::trace("DEBERIA CONSTRUIR UNIDAD?");
            // Ratings of purchases with a positive price are above 0, so this puts the first army
            // unit ahead of them.
            unit->rating = 0;
        }
        // Kept only for toString. It is not refreshed while production is full or income is zero,
        // so it can describe an earlier round.
        _bestUnitRating = unit;
    }
    // The comparisons are strict and run in this order, so a tie keeps infrastructure over a unit,
    // and whichever of them stands over a factory.
    if (choice && unit && unit->rating < choice->rating) choice = unit;
    if (choice && factory && factory->rating < choice->rating) choice = factory;
    return choice;
}

std::optional<UpgradeRating> IdleAIDirector::chooseMinRating(const std::vector<std::string>& ids,
                                                             const Rater& rate) {
    std::optional<UpgradeRating> best;
    for (const auto& id : ids) {
        auto rated = rate(id);
        // Ids without a rating are skipped. Strictly lower wins, so among equal ratings the id
        // that comes first in the list is kept; the result is empty when nothing was rated.
        if (rated && (!best || rated->rating < best->rating)) best = rated;
    }
    return best;
}

std::optional<UpgradeRating> IdleAIDirector::getMinCostInfrastructureRating(const std::string& id) const {
    const auto* record = IdleInfrastructure::get(id);
    const auto* status = _idleEngine->getInfrastructureStatus(id);
    if (!record || !status || status->locked) return std::nullopt;
    const double c = record->getUnitaryUpgradeCost(status->owned);
    // The price doubles as the rating, so chooseMinRating picks the cheapest.
    return UpgradeRating{id, AIIdleUpgradeType::INFRASTRUCTURE, c, c};
}

std::optional<UpgradeRating> IdleAIDirector::getInfrastructureRating(const std::string& id) const {
    const auto* record = IdleInfrastructure::get(id);
    const auto* status = _idleEngine->getInfrastructureStatus(id);
    if (!record || !status || status->locked) return std::nullopt;
    const double level = status->owned;
    const double c = record->getUnitaryUpgradeCost(level);
    const double income = _idleEngine->globalIncomeRate;
    const double gain = record->getIncomeRate(level + 1) - record->getIncomeRate(level);
    // Adds the time to earn the price at today's income to the time to earn it again at the
    // improved income. At cost 100, income 9 and gain 10 this is 100/10 + 100/20 = 15; with no
    // gain it would be 20. The + 1 keeps the divisors above zero at small incomes.
    return UpgradeRating{id, AIIdleUpgradeType::INFRASTRUCTURE, c,
                         c / (income + 1) + c / (income + gain + 1)};
}

// A factory level pays off in two ways: lower maintenance for the products already owned, or
// progress towards products that need a higher level.
std::optional<UpgradeRating> IdleAIDirector::getFactoryRating(const std::string& id) const {
    const auto* record = IdleFactory::get(id);
    const auto* status = _idleEngine->getFactoryStatus(id);
    if (!record || !status || status->locked) return std::nullopt;
    const double level = status->owned;
    double maintenance = 0, nextMaintenance = 0;
    for (const auto& [productId, neededLevel] : record->get_products()) {
        const auto* product = IdleProduct::get(productId);
        const auto* stock = _idleEngine->getResourceStatus(productId);
        if (!product || !stock) continue;
        maintenance += product->getMaintenanceCost(level) * stock->owned;
        nextMaintenance += product->getMaintenanceCost(level + 1) * stock->owned;
    }
    const double saving = maintenance - nextMaintenance;
    const bool unlocksMore = level < record->maxProductNeededLevel;
    // Once no product needs a higher level, the upgrade must earn its place by savings alone. With
    // maintenance 100 falling to 96 the saving is 4, under the threshold of 5, and the factory is
    // no candidate.
    if (!unlocksMore && saving < 0.05 * maintenance) return std::nullopt;
    const double c = record->getUnitaryUpgradeCost(level);
    // While products remain to be unlocked, the price itself counts as extra income and shrinks
    // the second term. At cost 100, income 9 and no saving: 100/10 + 100/110, about 10.9.
    const double e = unlocksMore ? c : 0;
    const double income = _idleEngine->globalIncomeRate;
    return UpgradeRating{id, AIIdleUpgradeType::FACTORY, c, c / (income + 1) + c / (income + saving + e + 1)};
}

std::optional<UpgradeRating> IdleAIDirector::getUnitRating(const std::string& id) const {
    const auto* product = IdleProduct::get(id);
    const auto* status = _idleEngine->getResourceStatus(id);
    // Unlike infrastructure and factories, a unit must be affordable at once to be rated, so the
    // planner does not pick one to save for.
    if (!product || !status || !status->canTrain || product->cost > _idleEngine->get_money())
        return std::nullopt;
    const auto* unitRating = config::UnitsConfig::get_instance().getUnitRatingFor(id);
    const double r = unitRating ? unitRating->rating : 0;
    // Units still in production count as owned, which keeps a run of orders from piling up on one
    // type.
    const double n = status->owned + _idleEngine->getProducingCount(id);
    const double income = _idleEngine->globalIncomeRate;
    // The rating climbs steeply with the number held, which spreads purchases over types. At cost
    // 10, income 9 and r = 0 the divisor is 11: none held gives 0, one gives 35/11, about 3.2, and
    // two give 192.5/11 = 17.5. A higher r enlarges the divisor and so lowers the rating.
    return UpgradeRating{id, AIIdleUpgradeType::UNIT, product->cost,
                         product->cost * (std::pow(4.5, n) - 1) / (income + std::pow(1.4, r) + 1)};
}

std::string IdleAIDirector::toString() const {
    // Indexed by the enum value, so the order must match AIIdleUpgradeType.
    static const char* kinds[] = {"INFRASTRUCTURE", "FACTORY", "UNIT"};
    const auto describe = [](const UpgradeRating& r) {
        return r.id + " " + kinds[static_cast<int>(r.type)] + " " +
               zentho::utils::NumberUtil::simplifyBigNumber(r.cost, true) + " " + std::to_string(r.rating);
    };
    std::string text = _upgradeNext ? describe(*_upgradeNext) : std::string("nothing");
    if (_bestUnitRating) text += "\n" + describe(*_bestUnitRating);
    return text;
}

void IdleAIDirector::destroy() {
    _idleEngine = nullptr;
    _owner = nullptr;
    _upgradeNext.reset();
}

} // namespace currentGame::ai::idle
