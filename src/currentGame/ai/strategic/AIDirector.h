#pragma once

#include "platform/EventDispatcher.h"
#include "platform/tween/Tweener.h"

#include <string>

namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::ai::strategic {

class StrategicAttackEvent;

// A computer member's campaign attack director: on a randomised schedule it picks a province to
// invade, announces it and, 3 s later, sends the campaign-attack event. Any campaign-attack event
// on the bus cancels an announced attack.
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

private:
    factions::FactionMember* _owner;
    double _nextAttackCheck = -1;
    bool _isGoingToATtack = false;
    platform::Subscription _attackSubscription;
    platform::TweenHandle _pendingAttack;
};

} // namespace currentGame::ai::strategic
