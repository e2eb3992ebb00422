/*
 * Moves the index before reading it, so three members A, B, C come out as B, C, A, B.
 */
#include "currentGame/factions/iterator/FactionMemberEndlessIterator.h"

#include "currentGame/factions/FactionsManager.h"

namespace currentGame::factions {

FactionMemberEndlessIterator::FactionMemberEndlessIterator()
    : _allMembers(FactionsManager::get_instance().getAllMembers()) {}

FactionMember* FactionMemberEndlessIterator::next() {
    if (_allMembers.empty()) return nullptr;
    ++_index;
    // With a single member the index wraps at once and that member is returned each time.
    if (_index >= _allMembers.size()) _index = 0;
    return _allMembers[_index];
}

} // namespace currentGame::factions
