/*
 * Owns a faction's members and keeps their ids unique within it. Callers get raw pointers, which
 * stay valid until `destroy` runs, directly or from the destructor.
 */
#include "currentGame/factions/Faction.h"

#include "platform/Trace.h"

namespace currentGame::factions {

Faction::~Faction() {
    destroy();
}

FactionMember* Faction::addMember(std::unique_ptr<FactionMember> member) {
    if (!member) return nullptr;
    if (hasMember(member->id)) {
        platform::trace("Member already found! " + member->id);
        // Torn down explicitly, because the member's destructor does not call `destroy` itself.
        member->destroy();
        return nullptr;
    }
    auto* raw = member.get();
    _members[raw->id] = std::move(member);
    return raw;
}

FactionMember* Faction::getMember(const std::string& memberId) const {
    auto it = _members.find(memberId);
    return it == _members.end() ? nullptr : it->second.get();
}

std::vector<FactionMember*> Faction::get_members() const {
    std::vector<FactionMember*> members;
    for (const auto& [id, member] : _members)
        members.push_back(member.get());
    return members;
}

// Repeating the call is harmless, as the map is empty after the first.
void Faction::destroy() {
    for (auto& [id, member] : _members)
        member->destroy();
    _members.clear();
}

} // namespace currentGame::factions
