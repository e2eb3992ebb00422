/*
 * Holds the scenario's factions and, through them, every member, behind one replaceable instance.
 * Lookups walk the factions in insertion order, and alliance questions reduce to comparing faction
 * names. The bulk operations gather all members and forward one call to each member's campaign or
 * battle state. Factions must be added before their members, and both must be in place before
 * provinces are assigned.
 */
#include "currentGame/factions/FactionsManager.h"

#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Trace.h"

namespace currentGame::factions {

namespace {
std::unique_ptr<FactionsManager>& slot() {
    static std::unique_ptr<FactionsManager> instance;
    return instance;
}
} // namespace

FactionsManager& FactionsManager::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<FactionsManager>();
    return *s;
}

void FactionsManager::reset() {
    // Take the registry out of its slot first: members being destroyed may still look it up.
    auto old = std::move(slot());
    // The slot is already null here, so a lookup during teardown makes `get_instance` build a new,
    // empty registry instead of reaching the one being destroyed.
    old.reset();
}

FactionsManager::~FactionsManager() {
    destroy();
}

void FactionsManager::destroy() {
    for (auto& [name, faction] : _factions)
        faction->destroy();
    _factions.clear();
}

// Names are unique. A duplicate is refused with null and deleted along with its members as the
// argument goes out of scope.
Faction* FactionsManager::addFaction(std::unique_ptr<Faction> faction) {
    if (!faction) return nullptr;
    if (_factions.count(faction->name)) {
        platform::trace("Faction already added!");
        return nullptr;
    }
    // Taken before the move, which leaves `faction` null.
    auto* raw = faction.get();
    _factions[raw->name] = std::move(faction);
    return raw;
}

// Null also comes back when the faction already has a member with this id, so check the result
// before using it.
FactionMember* FactionsManager::addMemberToFaction(std::unique_ptr<FactionMember> member,
                                                   const std::string& factionName) {
    auto* faction = getFactionByName(factionName);
    if (!faction) {
        platform::trace("Faction not found! " + factionName);
        if (member) member->destroy();
        return nullptr;
    }
    return faction->addMember(std::move(member));
}

// Matches the member's id, not its display name. Ids are unique only within a faction, so the
// earliest faction holding the id wins.
FactionMember* FactionsManager::getMemberByName(const std::string& memberId) const {
    for (const auto& [name, faction] : _factions)
        if (auto* member = faction->getMember(memberId)) return member;
    return nullptr;
}

Faction* FactionsManager::getFactionByName(const std::string& factionName) const {
    auto it = _factions.find(factionName);
    return it == _factions.end() ? nullptr : it->second.get();
}

// Compares ids rather than addresses, so any member object with a matching id finds the faction.
Faction* FactionsManager::getFactionForMember(const FactionMember& member) const {
    for (const auto& [name, faction] : _factions)
        if (faction->hasMember(member.id)) return faction.get();
    platform::trace("Member " + member.id + " has not faction!");
    return nullptr;
}

std::optional<std::string> FactionsManager::getFactionNameForMemberName(const std::string& memberId) const {
    for (const auto& [name, faction] : _factions)
        if (faction->hasMember(memberId)) return name;
    platform::trace("Member " + memberId + " has not faction!");
    return std::nullopt;
}

// An id in no faction yields an empty optional, which differs from every name: it is an enemy of
// all registered members, yet an ally of another unknown id. Each miss is also traced.
bool FactionsManager::areEnemies(const std::string& a, const std::string& b) const {
    return getFactionNameForMemberName(a) != getFactionNameForMemberName(b);
}

bool FactionsManager::areAllies(const std::string& a, const std::string& b) const {
    return getFactionNameForMemberName(a) == getFactionNameForMemberName(b);
}

// The vector is a snapshot, but its pointers still belong to the factions and die with them.
std::vector<FactionMember*> FactionsManager::getAllMembers() const {
    std::vector<FactionMember*> all;
    for (const auto& [name, faction] : _factions)
        for (auto* member : faction->get_members())
            all.push_back(member);
    return all;
}

// True once no computer member outside the tutorial holds a province, which includes a scenario
// without such members.
bool FactionsManager::isCPUDestroyed() const {
    for (auto* member : getAllMembers()) {
        if (member->get_isTutorial() || !member->cpuControlled) continue;
        if (member->strategicInfo && !member->strategicInfo->get_provinces().empty()) return false;
    }
    return true;
}

// The null checks here and in the loops below matter because a destroyed member has no campaign
// state.
void FactionsManager::resetAllStrategicInfos() {
    for (auto* member : getAllMembers())
        if (member->strategicInfo) member->strategicInfo->reset();
}

void FactionsManager::preAssignProvinces() {
    // The variable may share the namespace's name, since a name before `::` is looked up only
    // among namespaces and types.
    auto& provinces = provinces::ProvincesManager::get_instance();
    for (auto* province : provinces.allProvincesIterator())
        if (auto* owner = getMemberByName(province->initialOwner))
            provinces.assignProvince(owner, province->id, false);
    // Saving waits until all assignments are made, so no member is saved halfway through the
    // handout.
    saveAllStrategicInfos();
}

void FactionsManager::initAllStrategicInfos() {
    for (auto* member : getAllMembers())
        if (member->strategicInfo) member->strategicInfo->init();
    // From here on ownership is only read and traced, after every member has been initialised.
    auto& provinces = provinces::ProvincesManager::get_instance();
    for (const auto& id : provinces.allProvincesIds()) {
        auto* owner = provinces.getOwner(id);
        platform::trace(id + " - " + (owner ? owner->id : std::string("null")));
        if (!owner) platform::trace("y ahora?");
    }
}

void FactionsManager::saveAllStrategicInfos() {
    for (auto* member : getAllMembers())
        if (member->strategicInfo) member->strategicInfo->save();
}

// Uses the same member filter as `wakeAllIdleEngines`; keep the two in step, or an engine could be
// put to sleep and not woken.
void FactionsManager::sleepAllIdleEngines() {
    for (auto* member : getAllMembers())
        if (!member->get_isTutorial() && member->strategicInfo && member->strategicInfo->idleEngine)
            member->strategicInfo->idleEngine->sleep();
}

void FactionsManager::wakeAllIdleEngines() {
    for (auto* member : getAllMembers())
        if (!member->get_isTutorial() && member->strategicInfo && member->strategicInfo->idleEngine)
            member->strategicInfo->idleEngine->wake();
}

// Replaces the battle state of every member, the tutorial one included, and leaves campaign state
// untouched.
void FactionsManager::resetTacticalInfo() {
    for (auto* member : getAllMembers())
        member->resetTacticalInfo();
}

} // namespace currentGame::factions
