#pragma once

#include <vector>

namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::tacticBattle {

// What the member battle states ask of the battle being played: its round counter, its playing
// members in turn order and the number of its buildings. The battle installs its answers while it
// runs; with none installed there is no battle: turn 0, no members, no buildings.
class TacticBattleFacts {
public:
    virtual ~TacticBattleFacts() = default;
    virtual int currentTurn() const = 0;
    virtual std::vector<factions::FactionMember*> playingMembers() const = 0;
    virtual int buildingsCount() const = 0;

    static const TacticBattleFacts* current();
    static void install(const TacticBattleFacts* facts);
};

} // namespace currentGame::tacticBattle
