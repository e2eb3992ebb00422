#pragma once

#include "platform/EventDispatcher.h"
#include "platform/tween/Tweener.h"

#include <cstddef>
#include <string>
#include <vector>

namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::ai::strategic {

class StrategicAttackEvent;

// A computer member's campaign attack director: on a randomised schedule it picks a province to
// invade, announces it and, 3 s later, sends the campaign-attack event. Any campaign-attack event
// on the bus cancels an announced attack; stopping or destroying the director drops its pending
// announcements, so none of them reaches a bus or a campaign that has moved on.
class AIDirector {
public:
    static constexpr const char* EVENT_STRATEGIC_ATTACK = "AIDirector::EVENT_STRATEGIC_ATTACK";
    static constexpr const char* EVENT_STRATEGIC_ATTACK_ENDED = "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED";
    static constexpr const char* EVENT_PROVINCE_CONQUERED = "AIDirector::EVENT_PROVINCE_CONQUERED";
    static constexpr const char* EVENT_INMINENT_ATTACK = "AIDirector::EVENT_INMINENT_ATTACK";
    static constexpr const char* EVENT_ATTACK_RESULTS = "AIDirector::EVENT_ATTACK_RESULTS";
    static constexpr const char* EVENT_PLAYER_ATTACKED = "AIDirector::EVENT_PLAYER_ATTACKED";

    explicit AIDirector(factions::FactionMember* owner);
    ~AIDirector();
    AIDirector(const AIDirector&) = delete;
    AIDirector& operator=(const AIDirector&) = delete;

    void update();
    void stop();
    void start();
    void resume();
    void onStartAttack(const std::string& provinceId, factions::FactionMember* defender);
    void onSomeoneAttacked(StrategicAttackEvent& event);
    void destroy();

    bool isGoingToAttack() const { return _isGoingToATtack; }
    double get_nextAttackCheck() const { return _nextAttackCheck; }
    // Announcements whose 3 s have not yet run out.
    std::size_t pendingAnnouncements() const;

private:
    factions::FactionMember* _owner;
    double _nextAttackCheck = -1;
    bool _isGoingToATtack = false;
    platform::Subscription _attackSubscription;
    // Each announcement keeps its own delayed call: a later one does not replace an earlier one.
    std::vector<platform::TweenHandle> _pendingAttacks;

    void cancelPendingAttacks();
};

} // namespace currentGame::ai::strategic
