#pragma once

#include <vector>

namespace currentGame::factions {

class FactionMember;

// Endless round robin over a snapshot of all members; the first call returns the second member.
class FactionMemberEndlessIterator {
public:
    FactionMemberEndlessIterator();
    FactionMember* next();
    bool hasNext() const { return true; }

private:
    std::size_t _index = 0;
    std::vector<FactionMember*> _allMembers;
};

} // namespace currentGame::factions
