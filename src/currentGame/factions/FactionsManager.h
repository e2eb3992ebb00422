#pragma once

#include "currentGame/factions/Faction.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace currentGame::factions {

// The current scenario's factions and members, in table order, with the lookups, the enemy test
// and the operations over all members.
class FactionsManager {
public:
    static FactionsManager& get_instance();
    static FactionsManager& getInstance() { return get_instance(); }
    static void reset();

    ~FactionsManager();
    void destroy();

    Faction* addFaction(std::unique_ptr<Faction> faction);
    // Registers the member in the named faction; an unknown faction drops the member (traced).
    FactionMember* addMemberToFaction(std::unique_ptr<FactionMember> member, const std::string& factionName);

    FactionMember* getMemberByName(const std::string& memberId) const;
    Faction* getFactionByName(const std::string& factionName) const;
    Faction* getFactionForMember(const FactionMember& member) const;
    std::optional<std::string> getFactionNameForMemberName(const std::string& memberId) const;
    bool areEnemies(const std::string& a, const std::string& b) const;
    bool areAllies(const std::string& a, const std::string& b) const;
    std::vector<FactionMember*> getAllMembers() const;
    FactionMember* get_primaryPlayer() const { return getMemberByName("player1"); }
    bool isCPUDestroyed() const;

    void resetAllStrategicInfos();
    void preAssignProvinces();
    void initAllStrategicInfos();
    void saveAllStrategicInfos();
    void sleepAllIdleEngines();
    void wakeAllIdleEngines();
    void resetTacticalInfo();

private:
    tsl::ordered_map<std::string, std::unique_ptr<Faction>> _factions;
};

} // namespace currentGame::factions
