#pragma once

#include "currentGame/states/substates/stateGame/IStateGameSubState.h"
#include "platform/EventDispatcher.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"
#include "zentho/states/base/LayoutState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace graph {
class Center;
}
namespace platform {
class Image;
class TextField;
} // namespace platform
namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::mapElements {
class MapElementsContainer;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::map {
class HexagonalGridGroup;
class HexagonalGridSprite;
class LevelMap;
class PanController;
class PanControllerEvent;
} // namespace currentGame::map
namespace currentGame::tacticBattle {
class TacticBattleController;
class TacticBattleModel;
} // namespace currentGame::tacticBattle
namespace currentGame::ui {
class GameUIController;
}
namespace currentGame::settings {
class Settings;
}
namespace currentGame::states::controllers::stateGame {
class StateGame_ExploreModeController;
}

namespace currentGame::states {

// The screen of one battle on a province's hex map. It builds the battle (bus, registry, map with
// overlays and camera, HUD, the members' battle states and objectives, the turn order, the music),
// passes touches and HUD buttons to the current battle sub-state, gives computer members the same
// two entry points (a click on a cell, the end of the turn) and opens the result dialog on a win.
// The sub-states' timers are the battle's: its destroy cancels them, and so does a win.
class StateGame : public zentho::states::base::LayoutState {
public:
    using Member = factions::FactionMember;
    using Unit = mapElements::units::Unit;
    using SubStatePtr = substates::stateGame::SubStatePtr;
    using SubStateObserver = std::function<void(const substates::stateGame::IStateGameSubState&)>;

    static constexpr const char* LAYOUT = "screens/layouts/StateGame.json";
    static constexpr const char* MUSIC = "MUSIC_INGAME_1";

    // The entry of every caller: the start-up's pending battle and invasion, the campaign map.
    // Replaces the event bus at once.
    StateGame(Member* player, std::vector<Member*> attackers, std::vector<Member*> defenders,
              std::string provinceId);
    ~StateGame() override;

    // Makes the start-up's battle hook (pending battle, invasion) open this screen.
    static void installAsBattleScreen();

    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    int update() override;
    void destroy() override;
    void onResize(platform::Event&) override {}
    void onDeactivate(platform::Event& event) override;

    // The two entry points of the player and of every computer member's director.
    void processClickOnCenter(graph::Center* cell);
    void endTurn();

    // Destroys the current sub-state (freed after this frame), makes the given one current and
    // initialises it. Ignored once the battle is won.
    void setSubState(SubStatePtr subState);
    // Makes a sub-state kept under deploy mode current again without `init`.
    void restoreSubState(SubStatePtr subState);
    const SubStatePtr& get_subState() const { return _subState; }

    void set_uiActive(bool value);
    bool get_uiActive() const { return _uiActive; }

    // The member initialiser of the turn order.
    void initializeMember(Member& member, bool joinedByEvent = false);
    // "attacker" and "defender" name the first starting member of that side; other texts stay.
    std::string translateObjectiveTarget(const std::string& target) const;

    // HUD buttons.
    void onEndTurn();
    void onNextUnit();
    void onExploreMode();
    void onDeployMode();
    void onPause() {}
    void onObjectives() {}
    void toggleDeployMode() { onDeployMode(); }

    // A delayed call or tween of the battle: cancelled by `destroy` and when a member has won.
    platform::TweenHandle delayedCall(double seconds, std::function<void()> fn);
    void keepTween(platform::TweenHandle tween);
    std::size_t pendingTimers() const;

    // What the sub-states work on.
    Unit* get__selectedUnit() const { return _selectedUnit; }
    void set__selectedUnit(Unit* unit) { _selectedUnit = unit; }
    std::vector<graph::Center*>& movingPath() { return _movingPath; }
    map::LevelMap* get_levelMap() const { return _levelMap.get(); }
    map::HexagonalGridGroup* get_mapOverlayGroup() const { return _mapOverlayGroup.get(); }
    map::HexagonalGridSprite* get_mapFeedbackOverlay() const { return _mapFeedbackOverlay.get(); }
    mapElements::MapElementsContainer* get_unitOverlay() const { return _unitOverlay.get(); }
    map::PanController* get_panController() const { return _panController.get(); }
    tacticBattle::TacticBattleModel* get_tacticBattleModel() const { return _tacticBattleModel.get(); }
    ui::GameUIController* get_gameUIController() const { return _gameUIController.get(); }
    bool get_isTutorial() const { return _isTutorial; }
    bool get_explorePanelVisible() const { return _explorePanelVisible; }
    void set_explorePanelVisible(bool value) { _explorePanelVisible = value; }
    const std::string& get_provinceId() const { return _provinceId; }
    Member* get_player() const { return _player; }
    const std::vector<Member*>& get_startingAttackers() const { return _startingAttackers; }
    const std::vector<Member*>& get_startingDefenders() const { return _startingDefenders; }
    // The member whose win ended the battle, or null while it goes on.
    Member* get_winner() const { return _winner; }
    // The member whose turn it is, and whether a computer plays it.
    Member* currentMember() const;
    bool currentIsComputer() const;
    // The player's options of the live game record (their defaults without one).
    static const settings::Settings& battleSettings();

    // Told of every sub-state that becomes current (tools record the battle's timeline).
    void set_subStateObserver(SubStateObserver observer) { _subStateObserver = std::move(observer); }
    const std::shared_ptr<platform::Sprite>& get_container() const { return _container; }
    const std::shared_ptr<platform::Image>& get_touchLayer() const { return _uiOverlay; }

private:
    void buildLayers();
    bool loadMap();
    void buildOverlaysAndCamera();
    void hideInitialPanels();
    void addObjectives(Member& member, const std::vector<std::string>& texts);
    void listen();

    void onTouch(platform::TouchEvent& event);
    void onClick(const platform::Point& point);
    void onMove(const platform::Point& point);
    void onMouseUp() { _disableNextClick = false; }

    void onUnitAdded(platform::Event& event);
    void onFactionMemberWon(platform::Event& event);
    void onFactionMemberLose(platform::Event& event);
    void onFactionMemberDestroyed(platform::Event&) {}
    void onFactionDestroyed(platform::Event& event);
    void onGotoPoint(map::PanControllerEvent& event);

    // The win stops play at once: timers cancelled, HUD off, directors stopped.
    void haltBattle();
    void openResultDialog();
    void cancelTimers();
    void notifySubState();

    std::shared_ptr<mapElements::MapElementsContainer> _unitOverlay;
    std::shared_ptr<platform::Image> _uiOverlay;
    std::shared_ptr<platform::Sprite> _uiBackOverlay;
    bool _uiActive = false;
    std::unique_ptr<tacticBattle::TacticBattleModel> _tacticBattleModel;
    std::unique_ptr<tacticBattle::TacticBattleController> _tacticBattleController;
    SubStatePtr _subState;
    // Replaced sub-states live to the end of the frame: one may still be inside its own call.
    std::vector<SubStatePtr> _retiredSubStates;
    std::vector<Member*> _startingAttackers;
    std::vector<Member*> _startingDefenders;
    Unit* _selectedUnit = nullptr;
    std::string _provinceId;
    Member* _player;
    std::unique_ptr<map::PanController> _panController;
    std::vector<graph::Center*> _movingPath;
    std::unique_ptr<map::HexagonalGridGroup> _mapOverlayGroup;
    std::shared_ptr<map::HexagonalGridSprite> _mapOverlay;
    std::shared_ptr<map::HexagonalGridSprite> _mapFeedbackOverlay;
    std::shared_ptr<platform::Sprite> _mapContainer;
    std::shared_ptr<map::LevelMap> _levelMap;
    bool _isTutorial = false;
    std::unique_ptr<ui::GameUIController> _gameUIController;
    bool _explorePanelVisible = false;
    std::unique_ptr<controllers::stateGame::StateGame_ExploreModeController> _explorePanelController;
    bool _disableNextClick = false;
    std::shared_ptr<platform::TextField> _deployPointsText;
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::Image> _blackBackground;

    bool _mapUsable = false;
    bool _destroyed = false;
    Member* _winner = nullptr;
    std::shared_ptr<zentho::statelib::State> _resultDialog;
    std::vector<platform::TweenHandle> _timers;
    platform::Subscriptions _busListeners;
    platform::Subscription _touchListener;
    SubStateObserver _subStateObserver;
};

} // namespace currentGame::states
