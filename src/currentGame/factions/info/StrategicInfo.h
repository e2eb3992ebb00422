/*
 * Declares the campaign side of a faction member, driven from outside by init(), then repeated
 * update() calls, then destroy(). Provinces, status maps and timers are private, with the idle
 * engine and the save record let in as friends. The strategic resources are derived from the
 * provinces and are worked out again rather than saved.
 */
#pragma once

#include "currentGame/idle/status/IdleFactoryStatus.h"
#include "currentGame/idle/status/IdleInfrastructureStatus.h"
#include "currentGame/idle/status/IdleProductionSpot.h"
#include "currentGame/idle/status/IdleResourceStatus.h"
#include "platform/tween/Tweener.h"
#include "zentho/config/RowMap.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::idle {
class IdleEngine;
}
namespace currentGame::ai::idle {
class BaseIdleAIDirector;
}
namespace currentGame::ai::strategic {
class AIDirector;
}
namespace zentho::utils {
class ActionTimerComponent;
}

namespace currentGame::factions {

class FactionMember;

// Everything the campaign knows about one member between battles: owned provinces, the economy
// and its records, the army-organisation timer, the attack permission and the campaign directors.
class StrategicInfo {
public:
    using Row = zentho::config::RowMap;
    // Iterates in insertion order, so statuses filled from the tables' id lists keep the order of
    // those lists.
    template <class V> using Map = tsl::ordered_map<std::string, V>;

    StrategicInfo(FactionMember* member, const Row& row, const std::string& scenarioId);
    // Defined in the .cpp, where the classes declared above are complete; a destructor generated
    // here could not delete what the unique_ptr members hold.
    ~StrategicInfo();
    // Pending delayed calls hold the address of this very object, so it must neither be copied nor
    // moved.
    StrategicInfo(const StrategicInfo&) = delete;
    StrategicInfo& operator=(const StrategicInfo&) = delete;

    void reset();
    void init();
    void update();
    void save();
    void load();
    // Also true when there is nothing to compare with: no live game, or another scenario is
    // current.
    bool sanityCheck() const;
    void destroy();

    // Passing false for save lets a caller make several changes and save once at the end.
    void assignProvince(const std::string& provinceId, bool save = true);
    void unAssignProvince(const std::string& provinceId, bool save = true);
    bool ownsProvince(const std::string& provinceId) const;
    std::vector<std::string> get_provinces() const { return _provincesOwned; }
    const Map<int>& get_strategicResources() const { return _strategicResources; }
    void recalculateStrategicResources();
    void recalculateLockedFactories();
    void recalculateLockedInfrastructures();

    bool get_canAttack() const { return _canAttack; }
    bool set_canAttack(bool value);
    void postponeAttack(double seconds);

    zentho::utils::ActionTimerComponent& get_actionTimer() { return *_actionTimer; }
    std::vector<std::string> get_deployableUnits() const;
    bool hasAnyDeployableUnit() const;
    std::int32_t getResourceCount(const std::string& resourceId) const;
    bool removeUnit(const std::string& unitId);
    FactionMember* get_owner() const { return _parent; }

    // Read access for the campaign screens and the tests.
    const std::string& get_scenarioId() const { return _scenarioId; }
    const Map<int>& get_initialArmy() const { return _initialArmy; }
    std::int32_t get_updateTicks() const { return _updateTicks; }
    std::int32_t get_currentTick() const { return _currentTick; }
    double get_timeUnit() const { return _timeUnit; }
    double get_lastDate() const { return _lastDate; }
    void set_lastDate(double msSinceEpoch) { _lastDate = msSinceEpoch; }
    const std::vector<idle::status::IdleProductionSpot>& get_productionSpots() const {
        return _productionSpots;
    }
    const std::vector<std::string>& get_unlockedProducts() const { return _unlockedProducts; }

    // Null after destroy(), and not created again by init() or reset().
    std::unique_ptr<idle::IdleEngine> idleEngine;
    std::unique_ptr<ai::idle::BaseIdleAIDirector> idleAIDirector;
    std::unique_ptr<ai::strategic::AIDirector> aiDirector;

private:
    friend class idle::IdleEngine;
    // Gives write() access to the private fields that go into the saved text.
    friend struct StrategicInfoRecord;

    bool isCpu() const;
    void recalculateAll();
    void cancelPostponements();
    // Does both, whatever the name suggests: it tracks the page view and then resets.
    void resetOrReport(const std::string& page);

    std::int32_t _updateTicks = 0;
    std::vector<std::string> _unlockedProducts;
    double _timeUnit = 1000;
    // Replaced as a whole by recalculateStrategicResources(); a change made elsewhere would be
    // lost at the next province change.
    Map<int> _strategicResources;
    // Together with the member's id, the key of the saved record; load() refuses to read while
    // another scenario is current.
    std::string _scenarioId;
    Map<idle::status::IdleResourceStatus> _resources;
    std::vector<std::string> _provincesOwned;
    std::vector<idle::status::IdleProductionSpot> _productionSpots;
    // Borrowed, and null after destroy().
    FactionMember* _parent;
    double _lastDate = 0; // wall-clock milliseconds since the epoch
    Map<int> _initialArmy;
    Map<idle::status::IdleInfrastructureStatus> _infrastructures;
    Map<idle::status::IdleFactoryStatus> _factories;
    // Counts only while the member owns a province; neither saved nor set back by reset().
    std::int32_t _currentTick = 0;
    bool _canAttack = false;
    // Not part of the saved record, so it starts empty after a load.
    std::vector<std::string> _alreadyProducedResources;
    std::unique_ptr<zentho::utils::ActionTimerComponent> _actionTimer;
    // Kept so that the delayed calls, which capture this, can be cancelled before the object goes.
    std::vector<platform::TweenHandle> _postponements;
};

} // namespace currentGame::factions
