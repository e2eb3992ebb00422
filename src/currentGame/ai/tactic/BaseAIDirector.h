#pragma once

#include "platform/EventDispatcher.h"

#include <functional>
#include <memory>

namespace graph {
class Center;
}
namespace currentGame::tacticBattle {
class TacticBattleModel;
}
namespace currentGame::mapElements {
class MapElementsContainer;
}
namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::ai::tactic {

// Base of the battle directors, and the director of the tutorial member: it accepts the battle's
// calls and plays nothing. The battle sends the unlock on the director's own dispatcher.
class BaseAIDirector {
public:
    static constexpr const char* EVENT_UNLOCK = "BaseAIDirector::EVENT_UNLOCK";
    using ClickCommand = std::function<void(graph::Center*)>;
    using EndTurn = std::function<void()>;

    explicit BaseAIDirector(factions::FactionMember* owner);
    virtual ~BaseAIDirector();
    BaseAIDirector(const BaseAIDirector&) = delete;
    BaseAIDirector& operator=(const BaseAIDirector&) = delete;

    virtual void stop();
    virtual void startTurn() {}
    // True for a director that plays its member's turns to their end; the battle ends the turn of
    // one that does not after its pacing delay.
    virtual bool get_playsTurns() const { return false; }
    virtual void start(ClickCommand clickCommand, EndTurn endTurn, tacticBattle::TacticBattleModel* model,
                       mapElements::MapElementsContainer* unitOverlay);
    virtual void onUnlock(platform::Event&) {}
    platform::EventDispatcher& get_eventDispatcher() { return *_eventDispatcher; }
    virtual void destroy();

    factions::FactionMember* get_owner() const { return _owner; }
    bool isStarted() const { return static_cast<bool>(_clickCommandFunction); }

protected:
    // The registered listener forwards to the overridable `onUnlock`.
    void handleUnlock(platform::Event& event) { onUnlock(event); }

    factions::FactionMember* _owner;
    std::unique_ptr<platform::EventDispatcher> _eventDispatcher;
    ClickCommand _clickCommandFunction;
    EndTurn _endTurnFunction;
    tacticBattle::TacticBattleModel* _tacticBattleModel = nullptr;
    mapElements::MapElementsContainer* _unitOverlay = nullptr;
};

} // namespace currentGame::ai::tactic
