#pragma once

#include "currentGame/tacticBattle/TacticBattleFacts.h"

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::ai::tactic::behaviours {
class TacticEventsBehaviour;
}

namespace currentGame::turns {

// The order of turns of a battle: who plays, in which order, the round counter with its banner,
// and what opens and closes a member's turn (a random battle event, the units' turn, the checks for
// victory, defeat and a member that can no longer act). While a battle runs it answers the battle
// facts (round, playing members, buildings) that the member states and objectives ask for.
class TurnManager final : public tacticBattle::TacticBattleFacts {
public:
    using FactionMember = factions::FactionMember;
    using MemberInitializer = std::function<void(FactionMember& member, bool joinedByEvent)>;

    static constexpr const char* NEIGHBOUR_ATTACK_MESSAGE = "Event: Neighbour Attack!";
    static constexpr const char* REINFORCEMENTS_MESSAGE = "Event: New Reinforcementes!";
    static constexpr const char* REBELS_MESSAGE = "Event: Rebels Attack!";
    static constexpr double EVENT_MESSAGE_SECONDS = 5;
    // Deploy points a reinforcement event brings.
    static constexpr int REINFORCEMENT_POINTS = 0;

    static TurnManager& get_instance();
    static TurnManager& getInstance() { return get_instance(); }
    // Forgets the singleton (tests); the next `get_instance` makes a new one.
    static void reset();

    TurnManager();
    ~TurnManager() override;
    TurnManager(const TurnManager&) = delete;
    TurnManager& operator=(const TurnManager&) = delete;

    // Takes every member whose battle state plays, gives each its battle-event chooser, initialises
    // it and puts them in the order of play; shows the banner of round 1.
    void init(const std::string& provinceId, MemberInitializer memberInitializer);
    void start();
    void startCurrentMemberTurn();
    void endCurrentMemberTurn();
    // A new round: the counter and its banner, back to the first member.
    void endTurn();
    void stop();
    // Empty again, round 0 without a banner; the battle facts are withdrawn.
    void resetInstance();

    FactionMember* get_currentMember() const;
    int get_currentTurn() const { return _currentTurn; }
    const std::vector<FactionMember*>& get_playingMembers() const { return _members; }
    int get_currentMemberTurnIndex() const { return _currentMemberTurnIndex; }
    bool isStopped() const { return _stopped; }
    // No units and no way to deploy more.
    bool isDestroyed(const FactionMember& member) const;
    // Every other playing member of another faction is destroyed (true when there is none).
    bool allEnemiesDestroyed(const FactionMember& member) const;
    ai::tactic::behaviours::TacticEventsBehaviour* getEventBehaviour(const std::string& memberId) const;
    // Seconds since the turn order was made, rounded.
    long long get_playTime() const;

    // -1 when a goes first, 1 when b does, 0 when they rank alike: ids containing "player", then
    // human members, then computer members.
    static int memberSort(const FactionMember* a, const FactionMember* b);

    int currentTurn() const override { return _currentTurn; }
    std::vector<FactionMember*> playingMembers() const override { return _members; }
    int buildingsCount() const override;

private:
    void setCurrentTurn(int turn, bool banner);
    bool isPlaying(const FactionMember* member) const;
    // Puts the member before the current one, initialised as joined by event; it plays this turn.
    FactionMember* joinAtCurrentIndex(FactionMember& member, const char* message);
    FactionMember* applyBattleEvent(FactionMember& member);
    static void sendMemberEvent(const char* type, FactionMember& member);

    std::vector<FactionMember*> _members;
    int _currentMemberTurnIndex = 0;
    int _currentTurn = 0;
    tsl::ordered_map<std::string, std::unique_ptr<ai::tactic::behaviours::TacticEventsBehaviour>>
        _eventBehaviours;
    MemberInitializer _memberInitializer;
    std::string _provinceId;
    bool _stopped = true;
    double _startTime;
};

} // namespace currentGame::turns
