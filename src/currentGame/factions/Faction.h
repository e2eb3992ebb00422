#pragma once

#include "currentGame/factions/FactionMember.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

namespace currentGame::factions {

// An alliance of members; membership alone decides who fights whom.
class Faction {
public:
    Faction(std::string name, std::string icon) : name(std::move(name)), icon(std::move(icon)) {}
    ~Faction();

    // Adopts the member; an id already in the faction is refused (traced) and the first member stays.
    FactionMember* addMember(std::unique_ptr<FactionMember> member);
    bool hasMember(const std::string& memberId) const { return _members.count(memberId) != 0; }
    FactionMember* getMember(const std::string& memberId) const;
    std::vector<FactionMember*> get_members() const;
    void destroy();

    std::string name;
    std::string icon;

private:
    tsl::ordered_map<std::string, std::unique_ptr<FactionMember>> _members;
};

} // namespace currentGame::factions
