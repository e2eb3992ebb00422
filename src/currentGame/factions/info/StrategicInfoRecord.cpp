// The member's campaign record in the saved game: writing, reading back and checking it.
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/idle/status/IdleStatusRecords.h"
#include "currentGame/settings/Settings.h"
#include "platform/RecordRegistry.h"
#include "platform/RecordText.h"
#include "platform/Trace.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <algorithm>
#include <cmath>

namespace currentGame::factions {

using idle::status::IdleFactoryStatus;
using idle::status::IdleInfrastructureStatus;
using idle::status::IdleProductionSpot;
using idle::status::IdleResourceStatus;

namespace {
// Null when there is no live game; the callers here test for that before using it.
std::shared_ptr<gamestate::GameState> liveRecord() {
    return zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
}

// "<store file>, member <id>": where a message about one member record points.
std::string whereIs(const std::string& member) {
    return zentho::gamestate::GameStateManager::get_instance().store().path().string() + ", member " + member;
}

// A missing field throws instead of falling back to a default, so an incomplete record is refused
// as a whole. The reference points into the given fields and is valid only as long as they are.
const platform::Value& field(const platform::Fields& fields, const char* name) {
    const platform::Value* value = fields.find(name);
    if (!value) throw platform::RecordReadError(std::string("the record lacks ") + name);
    return *value;
}

// Statuses of ids the current tables no longer have are dropped: the rest of the record still holds.
template <class Status, class Catalogue>
void dropUnknown(tsl::ordered_map<std::string, Status>& statuses, const char* kind,
                 const std::string& member) {
    // The loop header has no increment because erase() already returns the next entry; advancing
    // once more would skip the one after each dropped status.
    for (auto it = statuses.begin(); it != statuses.end();) {
        if (Catalogue::get(it->first)) {
            ++it;
            continue;
        }
        platform::trace(whereIs(member) + ": dropped the " + kind + " status of \"" + it->first +
                        "\", which the tables no longer have");
        it = statuses.erase(it);
    }
}
} // namespace

// Everything read from one member record, checked before any of it replaces the live state.
struct StrategicInfoRecord {
    StrategicInfo::Map<IdleFactoryStatus> factories;
    std::vector<IdleProductionSpot> productionSpots;
    StrategicInfo::Map<IdleInfrastructureStatus> infrastructures;
    StrategicInfo::Map<IdleResourceStatus> resources;
    std::vector<std::string> provincesOwned;
    std::vector<std::string> unlockedProducts;
    double nextActionTime = -1;
    double lastDate = 0;

    // The field names are a contract with read(), which refuses a record lacking one of them, so a
    // field added or renamed here has to change there too. Strategic resources are left out, since
    // load() derives them from the provinces.
    static std::string write(const StrategicInfo& info) {
        // Repeated in read(), because either direction can be the first one used in a session.
        idle::status::registerIdleStatusRecords();
        platform::Record record;
        auto& f = record.fields;
        f.set("factories", platform::toValue(info._factories));
        f.set("productionSpots", platform::toValue(info._productionSpots));
        f.set("infrastructures", platform::toValue(info._infrastructures));
        f.set("resources", platform::toValue(info._resources));
        f.set("provincesOwned", platform::toValue(info._provincesOwned));
        f.set("unlockedProducts", platform::toValue(info._unlockedProducts));
        f.set("nextActionTime", info._actionTimer->get_actionTime());
        f.set("lastDate", platform::Date{info._lastDate});
        return platform::RecordText::write(record);
    }

    // Throws RecordReadError for a record that cannot be restored.
    static StrategicInfoRecord read(const std::string& text, const std::string& memberId,
                                    int productionSpots) {
        idle::status::registerIdleStatusRecords();
        // Everything is decoded into a local object; a throw at any step below leaves the member
        // as it was.
        const platform::Value value = platform::RecordText::read(text);
        const platform::Record* record = value.asRecord();
        if (!record) throw platform::RecordReadError("a member record must be a record");
        const auto& f = record->fields;
        StrategicInfoRecord r;
        platform::RecordCodec<decltype(r.factories)>::decode(field(f, "factories"), r.factories);
        platform::RecordCodec<decltype(r.productionSpots)>::decode(field(f, "productionSpots"),
                                                                   r.productionSpots);
        platform::RecordCodec<decltype(r.infrastructures)>::decode(field(f, "infrastructures"),
                                                                   r.infrastructures);
        platform::RecordCodec<decltype(r.resources)>::decode(field(f, "resources"), r.resources);
        platform::RecordCodec<decltype(r.provincesOwned)>::decode(field(f, "provincesOwned"),
                                                                  r.provincesOwned);
        platform::RecordCodec<decltype(r.unlockedProducts)>::decode(field(f, "unlockedProducts"),
                                                                    r.unlockedProducts);
        platform::RecordCodec<double>::decode(field(f, "nextActionTime"), r.nextActionTime);
        platform::Date date;
        platform::RecordCodec<platform::Date>::decode(field(f, "lastDate"), date);
        // The date travels through platform::Date in both directions; only its milliseconds are
        // kept.
        r.lastDate = date.ms;
        if (!std::isfinite(r.lastDate))
            throw platform::RecordReadError("the record's last date is not a date");

        // Unknown ids go before the value checks, so a bad number in a status that is no longer
        // used does not cost the member the whole record.
        dropUnknown<IdleFactoryStatus, idle::buildings::IdleFactory>(r.factories, "factory", memberId);
        dropUnknown<IdleInfrastructureStatus, idle::buildings::IdleInfrastructure>(
            r.infrastructures, "infrastructure", memberId);
        dropUnknown<IdleResourceStatus, idle::resources::IdleResource>(r.resources, "resource", memberId);
        // A level below zero is no level: refused like the other impossible values.
        auto checkLevels = [](const auto& statuses) {
            for (const auto& [id, status] : statuses)
                if (status.owned < 0)
                    throw platform::RecordReadError("the level of " + id + " is below zero");
        };
        checkLevels(r.factories);
        checkLevels(r.infrastructures);
        // Money or a stock that is not a number cannot be played with.
        for (const auto& [id, status] : r.resources)
            if (!std::isfinite(status.owned))
                throw platform::RecordReadError("the stock of " + id + " is not a number");
        for (auto& spot : r.productionSpots) {
            // What an idle spot still holds as product or time is not looked at and cannot get the
            // record refused.
            if (spot.idle) continue;
            if (!std::isfinite(spot.leftTime) || !spot.id)
                throw platform::RecordReadError("a busy production spot has no product or time left");
        }
        // A queue saved shorter than the member's production spots gets idle spots at its end.
        while (static_cast<int>(r.productionSpots.size()) < productionSpots)
            r.productionSpots.emplace_back();
        // One saved longer (the member has fewer spots now) loses its idle tail; a busy spot stays queued.
        while (static_cast<int>(r.productionSpots.size()) > std::max(0, productionSpots) &&
               r.productionSpots.back().idle)
            r.productionSpots.pop_back();
        // With 3 spots, a saved queue of 1 has grown to 3, and a queue of 5 whose last two are
        // idle has shrunk to 3. A queue of 5 with a busy last spot stays at 5 even if its fourth
        // is idle, because trimming stops at the first busy spot from the end.
        return r;
    }
};

// Puts the record as text into the live game state and does not itself ask for a file to be
// written. Without a live game, or after destroy(), nothing happens.
void StrategicInfo::save() {
    if (!_parent) return;
    platform::trace("******************** SAVE *******************" + _parent->id + " - " + _scenarioId);
    auto state = liveRecord();
    if (!state) return;
    const std::string text = StrategicInfoRecord::write(*this);
    // Each member has one text per scenario, and a new save replaces the previous one.
    state->getScenarioIdleInfo(_scenarioId).insert_or_assign(_parent->id, text);
}

void StrategicInfo::resetOrReport(const std::string& page) {
    zentho::facades::AnalyticsFacade::get_instance().trackPageView(page);
    reset();
}

// Ends in one of three ways: without a live game or with another scenario current the state stays
// untouched, without a stored record the member is reset, and with one it is restored or, if the
// record is unusable, reset. The engine must still exist, as its spot count is needed to read the
// record.
void StrategicInfo::load() {
    if (!_parent) return;
    auto& manager = zentho::gamestate::GameStateManager::get_instance();
    manager.load();
    // Fetched after the manager has loaded, so that the records below come from the loaded game.
    auto state = liveRecord();
    if (!state) return;
    if (state->get_currentScenario() != _scenarioId) {
        platform::trace("******************** Can't load from another scenario *******************" +
                        _parent->id + " - " + _scenarioId);
        return;
    }
    platform::trace("******************** LOAD *******************" + _parent->id);
    const auto& records = state->getScenarioIdleInfo(_scenarioId);
    auto stored = records.find(_parent->id);
    if (stored == records.end()) {
        reset();
    } else {
        try {
            // The spot count comes from the engine, hence from the current tables, and read() fits
            // the saved queue to it. Nothing live is replaced until this call has returned.
            auto r = StrategicInfoRecord::read(stored->second, _parent->id, idleEngine->maxProductionSpots);
            _factories = std::move(r.factories);
            _productionSpots = std::move(r.productionSpots);
            _infrastructures = std::move(r.infrastructures);
            _resources = std::move(r.resources);
            _lastDate = r.lastDate;
            _provincesOwned = std::move(r.provincesOwned);
            _unlockedProducts = std::move(r.unlockedProducts);
            // Has to follow the moves above: it sums over the restored provinces and sets the
            // locks in the restored maps, overriding whatever locks were saved.
            recalculateAll();
            // Taken from the settings and not from the record, so a changed setting also applies
            // to an older save.
            _timeUnit = state->get_settings().getUpdateTimeUnit(isCpu());
            // Uses the member's own list, because the one in r has been moved from by now.
            _actionTimer->restartFrom(static_cast<double>(_provincesOwned.size()), r.nextActionTime);
        } catch (const std::exception& e) {
            platform::trace(whereIs(_parent->id) + " of " + _scenarioId + " cannot be restored (" + e.what() +
                            "); the member starts afresh");
            // The fresh member replaces the stored record at the next save: keep the file first.
            manager.keepDamagedCopy("member " + _parent->id + " of " + _scenarioId + ": " + e.what());
            resetOrReport("Corrupted-Save-Exception-Reset");
        }
        // Catches records that were read without error but lack a building the tables have, for
        // instance one added since the save. After a refused record the check passes, since
        // reset() has just filled the maps from the same id lists.
        if (!sanityCheck()) {
            manager.keepDamagedCopy("member " + _parent->id + " of " + _scenarioId +
                                    " lacks buildings of the tables");
            resetOrReport("Corrupted-Save-Sanity-Reset-" + _parent->id);
        }
    }
    platform::trace("resources: " + std::to_string(_resources.size()));
}

// Looks only for missing buildings; surplus ones were already dropped while reading. Resources are
// not compared, and getResourceCount() answers 0 for a missing one.
bool StrategicInfo::sanityCheck() const {
    auto state = liveRecord();
    if (!state || state->get_currentScenario() != _scenarioId) return true;
    for (const auto& id : idle::buildings::IdleFactory::getIds())
        if (!_factories.count(id)) return false;
    for (const auto& id : idle::buildings::IdleInfrastructure::getIds())
        if (!_infrastructures.count(id)) return false;
    return true;
}

} // namespace currentGame::factions
