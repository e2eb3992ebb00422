/*
 * Builds a member's campaign state from its table row, refills it on reset and advances it on a
 * tick cadence. init() first resets to a playable base, then lets load() put a saved record over
 * it, and only then starts the engine and picks the directors. The list of owned provinces is the
 * root of the derived data: after a change, the strategic resources are summed again and the
 * building locks follow from that sum. destroy() releases the engine, and a null engine is what
 * marks the object as finished for the methods that test it.
 */
#include "currentGame/factions/info/StrategicInfo.h"

#include "currentGame/ai/idle/BaseIdleAIDirector.h"
#include "currentGame/ai/idle/IdleAIDirector.h"
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/config/CellKinds.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/utils/IdleUtils.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/Settings.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace currentGame::factions {

namespace cells = currentGame::config::cells;
namespace bus = currentGame::events;

namespace {
// Bounds of the member table's count cells, far above the shipped sets (at most 3 spots, a cadence
// of 20 ticks, 4 starting units of a kind). Counts below zero stay harmless (no spots, no units; a
// negative cadence counts like its size).
constexpr int kLeastCount = std::numeric_limits<int>::min();
constexpr int kMostProductionSpots = 1000;
constexpr int kMostUpdateTicks = 100000;
constexpr int kMostInitialUnits = 1000;

double wallNowMs() {
    return platform::Services::clock().wallSeconds() * 1000.0;
}

// The settings of the live game record; a record that does not exist yet plays with the defaults.
settings::Settings liveSettings() {
    auto state = zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
    return state ? state->get_settings() : settings::Settings();
}
} // namespace

// Takes over only what the row fixes. The status maps, production spots and time unit get their
// values in reset(), so the object is not playable before init().
StrategicInfo::StrategicInfo(FactionMember* member, const Row& row, const std::string& scenarioId)
    : _scenarioId(scenarioId), _parent(member) {
    _canAttack = false;
    _currentTick = 0;
    idleEngine = std::make_unique<idle::IdleEngine>(
        member, cells::count(row, "PRODUCTION_SPOTS", kLeastCount, kMostProductionSpots),
        idle::utils::IdleUtils::parseFloatValue(cells::text(row, "MONEY_BASE")));
    using zentho::utils::ActionTimerComponent;
    _actionTimer = std::make_unique<ActionTimerComponent>(
        idle::utils::IdleUtils::parseFloatValue(cells::text(row, "ACTION_BASE")),
        idle::utils::IdleUtils::parseFloatValue(cells::text(row, "ACTION_MULT")),
        ActionTimerComponent::parseCurve(cells::text(row, "ACTION_FUNC")));
    // The lower bound mirrors the upper one because the sign is dropped later, in update().
    _updateTicks = cells::count(row, "UPDATE_TICKS", -kMostUpdateTicks, kMostUpdateTicks);
    for (const auto& [unit, count] : cells::countList(row, "INITIAL_ARMY", kLeastCount, kMostInitialUnits)) {
        if (unit.empty()) continue;
        // Assigns instead of adding, so a unit listed twice would keep its last count.
        _initialArmy[unit] = count;
    }
}

StrategicInfo::~StrategicInfo() {
    // Pending delayed calls have captured this; one that fired after the destructor would write
    // into freed memory.
    cancelPostponements();
}

bool StrategicInfo::isCpu() const {
    return _parent && _parent->cpuControlled;
}

// Refills the state from the current tables and settings, and is also the fallback of load() when
// a record is absent or refused. The tick counter, the attack permission and running postponements
// keep their values.
void StrategicInfo::reset() {
    using namespace idle::status;
    if (!idleEngine) return; // destroyed
    _factories.clear();
    for (const auto& id : idle::buildings::IdleFactory::getIds())
        _factories[id] = IdleFactoryStatus();
    _infrastructures.clear();
    for (const auto& id : idle::buildings::IdleInfrastructure::getIds())
        _infrastructures[id] = IdleInfrastructureStatus();
    _resources.clear();
    for (const auto& id : idle::resources::IdleResource::getIds())
        _resources[id] = IdleResourceStatus();

    // The count may be negative, and assign() would turn that into an enormous unsigned size.
    _productionSpots.assign(std::max(0, idleEngine->maxProductionSpots), IdleProductionSpot());
    _provincesOwned.clear();
    _timeUnit = liveSettings().getUpdateTimeUnit(isCpu());
    _actionTimer->reset();
    idleEngine->resetMoney(liveSettings().getMoneyMultiplier(isCpu()));
    _alreadyProducedResources.clear();
    _unlockedProducts.clear();
    _lastDate = wallNowMs();
    // The province list is empty at this point, so the resource sum is empty too and a building is
    // unlocked only if its record asks for nothing beyond that.
    recalculateAll();
    // One forced creation per unit: a count of 3 makes three calls, a count of zero or less makes
    // none.
    for (const auto& [unit, count] : _initialArmy)
        for (int i = 0; i < count; ++i)
            idleEngine->forceProductCreation(unit);
}

void StrategicInfo::init() {
    if (!idleEngine) return; // destroyed
    // Needed before load(), which leaves the state alone when there is no live game or another
    // scenario is current.
    reset();
    load();
    idleEngine->init();
    // A computer member gets both directors. Any other member has no strategic director, but still
    // gets a base idle director, so update() and destroy() can treat both kinds alike.
    if (isCpu()) {
        aiDirector = std::make_unique<ai::strategic::AIDirector>(_parent);
        idleAIDirector = std::make_unique<ai::idle::IdleAIDirector>(idleEngine.get(), _parent);
    } else {
        aiDirector.reset();
        idleAIDirector = std::make_unique<ai::idle::BaseIdleAIDirector>();
    }
}

void StrategicInfo::update() {
    // A member without provinces stands still: not even the tick counter moves.
    if (_provincesOwned.empty()) return;
    // Wraps before the increment, since overflowing a signed integer is undefined; counting goes
    // on at 1.
    if (_currentTick == std::numeric_limits<std::int32_t>::max()) _currentTick = 0;
    ++_currentTick;
    // 0 means every tick; a negative cadence counts like its size.
    const long long every = std::llabs(static_cast<long long>(_updateTicks));
    // With _updateTicks at 20 or -20 the work below runs at ticks 20, 40, 60 and so on. Testing
    // for 0 first also keeps the remainder from dividing by zero.
    if (every != 0 && _currentTick % every != 0) return;
    // The economy moves first, so the directors decide on the state after this step.
    if (idleEngine) idleEngine->update();
    if (idleAIDirector) idleAIDirector->update();
    if (aiDirector) aiDirector->update();
}

void StrategicInfo::destroy() {
    // Comes first, so that no delayed call can change the permission or send an event for a member
    // that is being taken apart.
    cancelPostponements();
    if (idleEngine) idleEngine->destroy();
    if (idleAIDirector) idleAIDirector->destroy();
    if (aiDirector) aiDirector->destroy();
    // The directors go before the engine because the idle director of a computer member was given
    // a raw pointer to it.
    aiDirector.reset();
    idleAIDirector.reset();
    idleEngine.reset();
    _resources.clear();
    _factories.clear();
    _infrastructures.clear();
    _productionSpots.clear();
    _provincesOwned.clear();
    _strategicResources.clear();
    _unlockedProducts.clear();
    _alreadyProducedResources.clear();
    // From here on save() and load() return at once and isCpu() is false. The action timer is
    // kept, so get_actionTimer() still refers to an object.
    _parent = nullptr;
}

void StrategicInfo::assignProvince(const std::string& provinceId, bool save) {
    // A province already owned causes no message, no recalculation and no save.
    if (ownsProvince(provinceId)) return;
    const auto* province = provinces::ProvincesManager::get_instance().getProvinceById(provinceId);
    const std::string name = province ? province->name : provinceId;
    bus::TextMessageEvent message(_parent, "Conquered " + name);
    // Sent before the province joins the list: a listener that calls ownsProvince() during the
    // dispatch still gets false.
    bus::MainEventDispatcher::get_instance().dispatchEvent(message);
    _provincesOwned.push_back(provinceId);
    recalculateAll();
    if (save) this->save();
}

// The counterpart of assignProvince(), but without a message. Losing the last province also stops
// update() until another one is assigned.
void StrategicInfo::unAssignProvince(const std::string& provinceId, bool save) {
    auto it = std::find(_provincesOwned.begin(), _provincesOwned.end(), provinceId);
    if (it == _provincesOwned.end()) return;
    _provincesOwned.erase(it);
    recalculateAll();
    if (save) this->save();
}

bool StrategicInfo::ownsProvince(const std::string& provinceId) const {
    return std::find(_provincesOwned.begin(), _provincesOwned.end(), provinceId) != _provincesOwned.end();
}

void StrategicInfo::recalculateAll() {
    // Must run first: both lock passes compare the needs of the buildings with the sum made here.
    recalculateStrategicResources();
    recalculateLockedFactories();
    recalculateLockedInfrastructures();
}

void StrategicInfo::recalculateStrategicResources() {
    // Summed from zero instead of adjusted, so the result cannot drift from the province list.
    // Provinces giving 1 and 2 of the same resource yield 3; an id the registry does not know adds
    // nothing.
    Map<int> sum;
    auto& registry = provinces::ProvincesManager::get_instance();
    for (const auto& id : _provincesOwned) {
        const auto* province = registry.getProvinceById(id);
        if (!province) continue;
        for (const auto& [resource, count] : province->get_strategicResources())
            sum[resource] += count;
    }
    _strategicResources = std::move(sum);
}

void StrategicInfo::recalculateLockedFactories() {
    platform::trace(_scenarioId);
    // tsl::ordered_map hands out its values as const through the iterator's pair, so writing needs
    // it.value() and a range-based loop would not do. A factory without a record in the tables
    // stays locked.
    for (auto it = _factories.begin(); it != _factories.end(); ++it) {
        const auto* record = idle::buildings::IdleFactory::get(it->first);
        it.value().locked = !record || !record->hasNeededResources(_strategicResources);
    }
}

void StrategicInfo::recalculateLockedInfrastructures() {
    for (auto it = _infrastructures.begin(); it != _infrastructures.end(); ++it) {
        const auto* record = idle::buildings::IdleInfrastructure::get(it->first);
        it.value().locked = !record || !record->hasNeededResources(_strategicResources);
    }
}

// Sends an event only when the value really changes, and before the field is written: during the
// dispatch get_canAttack() still returns the old value, while the event type tells the new one.
bool StrategicInfo::set_canAttack(bool value) {
    if (value != _canAttack) {
        using events::FactionMemberEvent;
        FactionMemberEvent event(value ? FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK
                                       : FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK,
                                 _parent);
        bus::MainEventDispatcher::get_instance().dispatchEvent(event);
    }
    _canAttack = value;
    return value;
}

// Blocks attacks at once and lifts the block by a delayed call. After postponeAttack(10) and then
// postponeAttack(3), attacks are allowed again after 3 seconds, and the later call changes nothing
// and sends no event.
void StrategicInfo::postponeAttack(double seconds) {
    set_canAttack(false);
    // Each postponement runs out on its own; the first to run out allows attacks again.
    std::erase_if(_postponements, [](const platform::TweenHandle& h) { return !h.active(); });
    _postponements.push_back(
        platform::Tweener::instance().delayedCall(seconds, [this] { set_canAttack(true); }));
}

// Only stops the timers: a block that was waiting for one of them stays in force until
// set_canAttack(true) is called.
void StrategicInfo::cancelPostponements() {
    for (auto& handle : _postponements)
        handle.cancel();
    _postponements.clear();
}

std::vector<std::string> StrategicInfo::get_deployableUnits() const {
    return idleEngine ? idleEngine->getAllUnits() : std::vector<std::string>{};
}

bool StrategicInfo::hasAnyDeployableUnit() const {
    return idleEngine && idleEngine->hasAnyDeployableUnit();
}

std::int32_t StrategicInfo::getResourceCount(const std::string& resourceId) const {
    auto it = _resources.find(resourceId);
    if (it == _resources.end()) return 0;
    // Stocks are fractional, but only whole pieces count: 7.9 gives 7.
    const double owned = std::trunc(it->second.owned);
    if (!std::isfinite(owned)) return 0;
    // Clamped before the cast, because converting a double outside the integer range is undefined.
    return static_cast<std::int32_t>(std::clamp<double>(owned, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

bool StrategicInfo::removeUnit(const std::string& unitId) {
    // False when the engine is gone, otherwise the engine's answer to taking away a single piece.
    return idleEngine && idleEngine->removeResource(unitId, 1);
}

} // namespace currentGame::factions
