/*
 * Runs one member's economy: income from infrastructure, products opened by factories, and a
 * training queue. The amounts and levels live in the owner's strategic info, while the engine adds
 * the clock, the rates and the rules. After init, each update measures the elapsed time, refreshes
 * offers and income, advances the queue and pays the income. Upgrades and production orders change
 * the same statuses between updates. Human owners are informed by events, computer owners at most
 * by text messages.
 */
#include "currentGame/idle/IdleEngine.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/StatusAccess.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/events/IdleEvent.h"
#include "currentGame/idle/events/IdleUpgradeEvent.h"
#include "currentGame/idle/resources/IdleProduct.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "zentho/utils/NumberUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace currentGame::idle {

using buildings::IdleFactory;
using buildings::IdleInfrastructure;
using events::IdleEvent;
using events::IdleUpgradeEvent;
using resources::IdleProduct;
using resources::IdleResource;

namespace {
const std::string MONEY = resources::IdleResource::MONEY;

double wallNowMs() {
    return platform::Services::clock().wallSeconds() * 1000.0;
}

void send(platform::Event& event) {
    currentGame::events::MainEventDispatcher::get_instance().dispatchEvent(event);
}

void say(factions::FactionMember* from, const std::string& text) {
    currentGame::events::TextMessageEvent event(from, text);
    send(event);
}

std::string resourceName(const std::string& id) {
    // An unknown id is traced and serves as its own name, so a message can still be built.
    if (auto* resource = IdleResource::get(id)) return resource->name;
    platform::trace("IdleEngine: no idle resource " + id);
    return id;
}
} // namespace

IdleEngine::IdleEngine(factions::FactionMember* owner, int productionSpots, double baseMoney)
    : maxProductionSpots(productionSpots), upgradeMode(UpgradeMode::UPGRADE_1X), _owner(owner),
      _baseMoney(baseMoney) {}

// Requires an owner with strategic info. After destroy there is no owner, which is why update and
// sleep test for it before coming here.
factions::StrategicInfo& IdleEngine::info() const {
    return *_owner->strategicInfo;
}

bool IdleEngine::isHuman() const {
    return !_owner->cpuControlled;
}

void IdleEngine::init() {
    // Starting from the saved date makes the first update cover the whole time since the last one,
    // so income and training go on while the game is closed.
    _lastTime = info()._lastDate;
    _startTime = wallNowMs();
    _startSeconds = platform::Services::clock().programMs() / 1000.0;
}

double IdleEngine::currentTimeMs() const {
    // The wall clock is read once at init and the program clock carries it on, so changing the
    // system time during a run does not shift the economy. Started at 1,000,000 ms with the
    // program at 2 s, a program time of 5 s gives 1,003,000 ms.
    return _startTime + (platform::Services::clock().programMs() / 1000.0 - _startSeconds) * 1000.0;
}

void IdleEngine::update() {
    // Not started yet (no `init`), or already destroyed: the economy stands still.
    if (!_owner || _lastTime < 0) return;
    auto& si = info();
    const double now = currentTimeMs();
    // Elapsed time in units of _timeUnit: 2500 ms with a unit of 1000 gives 2.5. The negated test
    // below also turns a NaN into 0.
    double dt = (now - _lastTime) / si._timeUnit;
    // A clock set back between runs must not drain money or lengthen training.
    if (!(dt > 0)) dt = 0;
    // One reading of the money serves all offers of this update, so they do not depend on the
    // order of the buildings.
    const double m0 = get_money();

    // The rates are summed anew in each update; without the reset they would grow from call to
    // call.
    globalIncomeRate = 0;
    globalNetIncomeRate = 0;
    updateInfrastructures(m0);
    updateFactories(m0);
    advanceQueue(dt);

    globalIncomeRate = globalNetIncomeRate;
    // The current rate is applied to the whole elapsed time. Money is read again instead of using
    // m0, so a change made since then is kept.
    set_money(get_money() + globalIncomeRate * dt);
    _lastTime = now;
    // Stored from the wall clock, because the next run's init continues from it and program time
    // means nothing there.
    si._lastDate = wallNowMs();
}

void IdleEngine::updateInfrastructures(double m0) {
    for (auto it = info()._infrastructures.begin(); it != info()._infrastructures.end(); ++it) {
        const IdleInfrastructure* record = IdleInfrastructure::get(it->first);
        // A status whose id has no building record is skipped and left unchanged.
        if (!record) continue;
        auto& status = statusRef(it.value());
        const double level = status.owned;
        const auto quote = record->getUpgradeCost(upgradeMode, level, m0);
        if (quote.cost < m0) {
            // An offer is announced when it first becomes affordable or its quantity changes, not
            // in every update. Once the money no longer suffices the flag drops, so the next time
            // is announced again.
            if (!status.canUpgrade || status.currentUpgradeQuantity != quote.quantity) {
                if (isHuman()) {
                    IdleUpgradeEvent event(IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE, it->first, quote);
                    send(event);
                }
                // Set for computer owners too; only the event is reserved for humans.
                status.canUpgrade = true;
                status.currentUpgradeQuantity = quote.quantity;
            }
        } else {
            status.canUpgrade = false;
        }
        // Income depends on the level and the lock alone, whether or not the next upgrade is
        // affordable.
        if (!status.locked) globalNetIncomeRate += record->getIncomeRate(level);
    }
}

// Treats upgrade offers as for infrastructure, then marks what each working factory can train.
// Only factories that are unlocked and active get that far.
void IdleEngine::updateFactories(double m0) {
    for (auto it = info()._factories.begin(); it != info()._factories.end(); ++it) {
        const IdleFactory* record = IdleFactory::get(it->first);
        if (!record) continue;
        auto& status = statusRef(it.value());
        const int level = status.owned;
        const auto quote = record->getUpgradeCost(upgradeMode, level, m0);
        if (quote.cost < m0) {
            if (!status.canUpgrade || status.currentUpgradeQuantity != quote.quantity) {
                if (isHuman()) {
                    IdleUpgradeEvent event(IdleEvent::EVENT_CAN_UPGRADE_FACTORY, it->first, quote);
                    send(event);
                }
                status.canUpgrade = true;
                status.currentUpgradeQuantity = quote.quantity;
            }
        } else {
            status.canUpgrade = false;
        }
        if (status.locked || !status.active) continue;
        for (const auto& [productId, neededLevel] : record->get_products()) {
            // A product opens at its needed level: one needing level 3 is skipped at level 2 and
            // handled from level 3 on.
            if (neededLevel > level) continue;
            auto* resource = getResourceStatus(productId);
            if (!resource) {
                // A status is created only for a resource the catalogue knows, so stray product
                // ids leave no entries in the stock.
                if (!IdleResource::get(productId)) continue;
                resource = &statusRef(info()._resources[productId]);
            }
            resource->canTrain = true;
            const IdleProduct* product = IdleProduct::get(productId);
            if (!product) continue;
            if (product->cost < m0) {
                // The flag makes this a one-time notice: it is sent on becoming affordable and
                // again only after the money has fallen short in between.
                if (!resource->canBuy) {
                    if (isHuman()) {
                        IdleEvent event(IdleEvent::EVENT_CAN_BUY_UNIT, productId);
                        send(event);
                    }
                    resource->canBuy = true;
                }
            } else {
                resource->canBuy = false;
            }
        }
    }
}

// Only the front spot trains; time left over when it finishes goes to the next. With 2 and 5 units
// of time queued and 3 elapsed, the first finishes, 1 is carried over and the second drops to 4.
void IdleEngine::advanceQueue(double r) {
    auto& spots = info()._productionSpots;
    while (!spots.empty() && !spots.front().idle) {
        auto& front = spots.front();
        front.leftTime -= r;
        if (!(front.leftTime <= 0)) return;
        r = -front.leftTime;
        // Copied, because stop and erase below end the life of the spot it comes from.
        const auto productId = front.id;
        front.stop();
        spots.erase(spots.begin());
        // An idle spot at the back replaces the finished one, so the number of spots stays the
        // same while the others move up.
        spots.emplace_back();
        // Every spot is marked, since the move changes what stands at each position.
        for (auto& spot : spots)
            spot.invalidated = true;
        // Comes after the queue is back in order, so that code reacting to the finished unit finds
        // a consistent queue.
        if (productId)
            finishProduct(*productId);
        else
            platform::trace("IdleEngine: a busy production spot had no product");
    }
}

void IdleEngine::sleep() {
    // Records the moment of leaving, from which the next init counts the time away.
    if (_owner) info()._lastDate = wallNowMs();
}

void IdleEngine::destroy() {
    // Only the link is dropped; the owner is not deleted here. From then on update and sleep do
    // nothing.
    _owner = nullptr;
}

double IdleEngine::get_money() const {
    auto* status = getResourceStatus(MONEY);
    // A stock without a money entry counts as zero money.
    return status ? status->owned : 0.0;
}

double IdleEngine::set_money(double value) {
    if (std::isnan(value)) platform::trace("eeeeepa");
    // The index operator creates the money entry when there is none yet.
    statusRef(info()._resources[MONEY]).owned = value;
    return value;
}

void IdleEngine::resetMoney(double multiplier) {
    set_money(_baseMoney * multiplier);
}

namespace {
// A level read from a save may already sit at the top of its range: it stays there.
int raisedLevel(int level, int by) {
    int raised;
    // The builtin reports the overflow instead of causing undefined behaviour: the largest int
    // raised by 1 stays the largest int.
    if (__builtin_add_overflow(level, by, &raised)) return std::numeric_limits<int>::max();
    return raised;
}
} // namespace

// Shared by both building kinds. A free upgrade gives exactly one level and ignores lock, price
// and upgrade mode; a paid one buys the quantity quoted for the mode, for example 10 levels at
// once, or nothing at all.
bool IdleEngine::upgradeBuilding(const buildings::IdleUpgradableBuilding& record,
                                 status::IdleBuldingStatus& status, bool free) {
    if (free) {
        status.owned = raisedLevel(status.owned, 1);
        status.active = true;
        return true;
    }
    if (status.locked) return false;
    const double money = get_money();
    const auto quote = record.getUpgradeCost(upgradeMode, status.owned, money);
    // At the maximum level a quote buys nothing: refuse rather than "succeed" for free.
    if (quote.quantity <= 0) return false;
    // Exactly enough money is accepted, and the negated form also refuses a NaN cost.
    if (!(quote.cost <= money)) return false;
    // All refusals lie above this line, so money is never taken without the level being raised.
    set_money(money - quote.cost);
    status.owned = raisedLevel(status.owned, quote.quantity);
    status.active = true;
    return true;
}

bool IdleEngine::upgradeInfrastructure(const std::string& id, bool free) {
    const IdleInfrastructure* record = IdleInfrastructure::get(id);
    auto* status = getInfrastructureStatus(id);
    if (!record || !status) {
        platform::trace("IdleEngine: cannot upgrade unknown infrastructure " + id);
        return false;
    }
    // A refused upgrade returns before any event is sent.
    if (!upgradeBuilding(*record, *status, free)) return false;
    if (isHuman()) {
        IdleEvent event(IdleEvent::EVENT_BUILDING_UPGRADED, id);
        send(event);
    }
    return true;
}

bool IdleEngine::upgradeFactory(const std::string& id, bool free) {
    const IdleFactory* record = IdleFactory::get(id);
    auto* status = getFactoryStatus(id);
    if (!record || !status) {
        platform::trace("IdleEngine: cannot upgrade unknown factory " + id);
        return false;
    }
    if (!upgradeBuilding(*record, *status, free)) return false;
    auto& unlocked = info()._unlockedProducts;
    // The status already holds the new level, so a jump from 1 to 5 unlocks products needing 2 and
    // 4 in the same call.
    for (const auto& [productId, neededLevel] : record->get_products()) {
        if (neededLevel > status->owned) continue;
        // Products stay in the unlocked list even when resetFactory takes the level away, so each
        // is announced once.
        if (std::find(unlocked.begin(), unlocked.end(), productId) != unlocked.end()) continue;
        unlocked.push_back(productId);
        if (isHuman()) {
            IdleEvent event(IdleEvent::EVENT_NEW_TRAINABLE, productId);
            send(event);
        } else {
            say(_owner, "Can now train: " + resourceName(productId));
        }
    }
    if (isHuman()) {
        IdleEvent event(IdleEvent::EVENT_BUILDING_UPGRADED, id);
        send(event);
    }
    return true;
}

// Puts a product into the first idle spot and returns its index, or -1 when there is no spot, no
// such product or too little money. All checks come before the payment, so a failed order costs
// nothing.
int IdleEngine::produce(const std::string& productId) {
    auto& spots = info()._productionSpots;
    int index = -1;
    // The smaller number wins: with 5 spots but a maximum of 3 only spots 0 to 2 are considered,
    // and with fewer spots than the maximum the loop stays inside the list.
    const int limit = std::min<int>(maxProductionSpots, static_cast<int>(spots.size()));
    for (int i = 0; i < limit; ++i)
        if (spots[i].idle) {
            index = i;
            break;
        }
    if (index < 0) {
        platform::trace("No se puede producir, no hay mas espacio");
        return -1;
    }
    const IdleProduct* product = IdleProduct::get(productId);
    if (!product) {
        platform::trace("IdleEngine: cannot produce unknown product " + productId);
        return -1;
    }
    const double money = get_money();
    if (!(product->cost <= money)) {
        platform::trace("No se puede producir, plata insufiente");
        return -1;
    }
    std::string factoryId;
    // The first factory listing the product, in catalogue order, is noted in the spot; its level
    // and lock play no part in the choice.
    for (const auto& id : IdleFactory::getIds()) {
        const IdleFactory* factory = IdleFactory::get(id);
        if (factory && factory->get_products().count(productId)) {
            factoryId = id;
            break;
        }
    }
    set_money(money - product->cost);
    spots[index].start(productId, product->buildTime, factoryId);
    return index;
}

// Adds one unit to the stock, both for the training queue and for forced creation. An id without a
// resource record is traced and adds nothing.
void IdleEngine::finishProduct(const std::string& productId) {
    if (!IdleResource::get(productId)) {
        platform::trace("IdleEngine: finished unit " + productId + " is no idle resource");
        return;
    }
    auto& resources = info()._resources;
    statusRef(resources[productId]).owned += 1;
    auto& produced = info()._alreadyProducedResources;
    // The list remembers products for good, so the first-unit message does not return when the
    // stock has been used up.
    if (std::find(produced.begin(), produced.end(), productId) == produced.end()) {
        produced.push_back(productId);
        if (!isHuman() && info().aiDirector) say(_owner, "First " + resourceName(productId) + " trained");
    }
    if (isHuman()) {
        IdleEvent event(IdleEvent::EVENT_NEW_UNIT, productId);
        send(event);
    }
}

void IdleEngine::forceProductCreation(const std::string& productId) {
    // Skips payment, training time and the queue, but still counts as produced and notifies like a
    // trained unit.
    finishProduct(productId);
}

void IdleEngine::resetFactory(const std::string& factoryId) {
    // An unknown factory is ignored. Units in stock and the list of unlocked products are not
    // touched.
    if (auto* status = getFactoryStatus(factoryId)) {
        status->owned = 0;
        status->active = false;
        status->locked = true;
    }
}

bool IdleEngine::removeResource(const std::string& id, int count) {
    auto* status = getResourceStatus(id);
    // All or nothing: asking for 5 with 3 in stock returns false and leaves the 3.
    if (!status || !(status->owned >= count)) return false;
    status->owned -= count;
    return true;
}

bool IdleEngine::get_hasArmy() const {
    double units = 0;
    for (const auto& id : IdleResource::getIds()) {
        const IdleResource* resource = IdleResource::get(id);
        if (!resource || !resource->isUnit) continue;
        if (auto* status = getResourceStatus(id)) units += status->owned;
        // More than three units of all kinds together make an army: 2 and 2 suffice, 3 alone do
        // not. The sum stops as soon as that is known.
        if (units > 3) return true;
    }
    return false;
}

std::vector<std::string> IdleEngine::getAllUnits() const {
    std::vector<std::string> units;
    for (const auto& id : IdleResource::getIds()) {
        const IdleResource* resource = IdleResource::get(id);
        if (!resource || !resource->isUnit) continue;
        auto* status = getResourceStatus(id);
        // Ids come in catalogue order, once each, however many units are in stock.
        if (status && status->owned > 0) units.push_back(id);
    }
    return units;
}

bool IdleEngine::hasAnyDeployableUnit() const {
    // A single unit is enough here, unlike get_hasArmy.
    return !getAllUnits().empty();
}

bool IdleEngine::hasAvailableProductionSpots() const {
    const auto& spots = info()._productionSpots;
    return std::any_of(spots.begin(), spots.end(), [](const auto& s) { return s.idle; });
}

int IdleEngine::getProducingCount(const std::string& productId) const {
    int count = 0;
    for (const auto& spot : info()._productionSpots)
        if (!spot.idle && spot.id && *spot.id == productId) ++count;
    return count;
}

double IdleEngine::getTrainingTimeLeft() const {
    double left = 0;
    for (const auto& spot : info()._productionSpots)
        if (!spot.idle) left += spot.leftTime;
    return left;
}

status::IdleFactoryStatus* IdleEngine::getFactoryStatus(const std::string& id) const {
    return findStatus(info()._factories, id);
}

status::IdleInfrastructureStatus* IdleEngine::getInfrastructureStatus(const std::string& id) const {
    return findStatus(info()._infrastructures, id);
}

status::IdleResourceStatus* IdleEngine::getResourceStatus(const std::string& id) const {
    return findStatus(info()._resources, id);
}

std::string IdleEngine::toString() const {
    using zentho::utils::NumberUtil;
    std::string text = "Money: " + NumberUtil::simplifyBigNumber(get_money(), true) + "\n";
    text += "Income: " + NumberUtil::simplifyBigNumber(globalIncomeRate, true) + " $/s\n";
    text += "Queue: ";
    // Spots without a product print as null, so the text shows one entry for each spot.
    for (const auto& spot : info()._productionSpots)
        text += (spot.id ? *spot.id : std::string("null")) + " | ";
    return text + "\n";
}

} // namespace currentGame::idle
