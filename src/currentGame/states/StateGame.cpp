/*
 * Runs one battle as a screen: it loads the province's map, stacks the map, overlay and HUD
 * layers, and passes turns between members until one has won. Taps, HUD buttons and computer
 * directors all end in the current sub-state, which decides what a click means; `endTurn` and
 * `setSubState` move the battle on. Events on a bus made new for each battle report wins and
 * losses, and the first win halts play and opens the result dialog. `init` must run before
 * `update`, and a map that fails to load sends `update` back to the campaign. `destroy` takes
 * everything down once, in a fixed order.
 */
#include "currentGame/states/StateGame.h"

#include "app/DEF.h"
#include "app/StateInitScenario.h"
#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/Faction.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/events/FactionEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/HexagonalGridSprite.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/PanController.h"
#include "currentGame/map/PanControllerEvent.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/settings/Settings.h"
#include "currentGame/states/StateLevelLose.h"
#include "currentGame/states/StateLevelWon.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "currentGame/states/controllers/stateGame/StateGame_ExploreModeController.h"
#include "currentGame/states/substates/stateGame/StateGame_PreStartTurn.h"
#include "currentGame/tacticBattle/TacticBattleController.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/GameUIController.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIPanelVisibilityEvent.h"
#include "platform/Trace.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/utils/DisplayUtils.h"

#include <algorithm>

namespace currentGame::states {

using factions::FactionsManager;
using factions::events::FactionMemberEvent;
using substates::stateGame::StateGame_PreStartTurn;
using turns::TurnManager;
using ui::UIComponent;
using ui::UIHideDirection;
using ui::events::GameUIEvent;
using ui::events::GameUIPanelVisibilityEvent;

namespace {

void send(platform::Event& event) {
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
}

// Builds the event on the stack and sends it at once; it is gone when this returns, so a listener
// must not keep a pointer to it.
void sendUI(const char* type, std::optional<UIComponent> component = std::nullopt,
            ui::events::EventData data = {}) {
    GameUIEvent event(type, component, false, std::move(data));
    send(event);
}

void panel(UIComponent part, bool visible, UIHideDirection side, double time = 1.5, double hidePercent = 0.8,
           bool disableMouse = true) {
    GameUIPanelVisibilityEvent event(visible, part, side, time, hidePercent, disableMouse);
    send(event);
}

// Can be null when there is no game state of this type, so callers test the result before using
// it.
std::shared_ptr<gamestate::GameState> record() {
    return zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
}

} // namespace

StateGame::StateGame(Member* player, std::vector<Member*> attackers, std::vector<Member*> defenders,
                     std::string provinceId)
    : LayoutState(LAYOUT, {{"EndTurnButton", [this](platform::Event&) { onEndTurn(); }},
                           {"PauseButton", [this](platform::Event&) { onPause(); }},
                           {"ObjectivesButton", [this](platform::Event&) { onObjectives(); }},
                           {"NextUnitButton", [this](platform::Event&) { onNextUnit(); }},
                           {"ExploreModeButton", [this](platform::Event&) { onExploreMode(); }},
                           {"DeployModeButton", [this](platform::Event&) { onDeployMode(); }}}) {
    // A battle has its own bus: every listener of the screen that builds it is dropped here.
    events::MainEventDispatcher::reset();
    // These are only stored here: the map, the members' objectives and the turns wait for `init`,
    // when the screen has a container to build in.
    _provinceId = std::move(provinceId);
    _startingAttackers = std::move(attackers);
    _startingDefenders = std::move(defenders);
    _player = player;
    _tacticBattleModel = std::make_unique<tacticBattle::TacticBattleModel>();
    // The controller works on a plain pointer to the model, so the model is made first and must
    // outlive it; `destroy` drops the controller while the model still exists.
    _tacticBattleController =
        std::make_unique<tacticBattle::TacticBattleController>(_tacticBattleModel.get());
}

StateGame::~StateGame() {
    // The timers capture this screen; none may outlive it even without a destroy.
    cancelTimers();
}

void StateGame::installAsBattleScreen() {
    app::StateInitScenario::setBattleBuilder([](Member* player, std::vector<Member*> attackers,
                                                std::vector<Member*> defenders,
                                                const std::string& provinceId) -> zentho::statelib::StatePtr {
        // Each call makes a fresh screen, and its constructor resets the event bus, so building a
        // second battle would cut off the listeners of the first.
        return std::make_shared<StateGame>(player, std::move(attackers), std::move(defenders), provinceId);
    });
}

const settings::Settings& StateGame::battleSettings() {
    // The fallback is static because a reference to it is returned; a local object would be gone
    // by the time the caller read it.
    static const settings::Settings defaults;
    auto game = record();
    return game ? game->get_settings() : defaults;
}

StateGame::Member* StateGame::currentMember() const {
    return TurnManager::get_instance().get_currentMember();
}

bool StateGame::currentIsComputer() const {
    const Member* member = currentMember();
    // With no current member the answer is false, the same as for a human one.
    return member && member->cpuControlled;
}

// Building the battle.

void StateGame::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    // The base class comes first: the later steps look for the HUD view and the parent it sets up.
    LayoutState::init(std::move(container));
    buildLayers();
    // Listening starts before the members and turns are set up, so a win announced while the
    // battle is still being built is heard.
    listen();
    // Failure does not stop the build at once. The overlays, camera and HUD are made anyway, so
    // `update` and `destroy` find them in either case.
    _mapUsable = loadMap();
    buildOverlaysAndCamera();
    _explorePanelController = std::make_unique<controllers::stateGame::StateGame_ExploreModeController>();
    _gameUIController = std::make_unique<ui::GameUIController>(_uiOverlay, _uiBackOverlay, _uiController);
    hideInitialPanels();
    _deployPointsText = std::dynamic_pointer_cast<platform::TextField>(
        _gameUIController->getComponentForId(UIComponent::TEXT_DEPLOY_POINTS));
    if (!_deployPointsText)
        platform::trace(std::string(LAYOUT) +
                        ": no text field \"DeployPoints\"; the deploy points are not shown");
    sendUI(GameUIEvent::ACTIVATE_ALL_BUTTONS);
    // Without a map no turn starts and no sub-state is set, so clicks and HUD buttons find nothing
    // to act on until `update` leaves the screen.
    if (!_mapUsable) return;

    const auto* tiled = _levelMap->get_map();
    // Starting members get their side's objectives here, and those who join later get theirs in
    // `initializeMember`. Keeping the two apart prevents a starting member from receiving the same
    // list twice.
    for (auto* attacker : _startingAttackers)
        if (attacker && attacker->tacticalInfo) {
            attacker->tacticalInfo->isPlaying = true;
            addObjectives(*attacker, tiled->attackerObjectives);
        }
    for (auto* defender : _startingDefenders)
        if (defender && defender->tacticalInfo) {
            defender->tacticalInfo->isPlaying = true;
            addObjectives(*defender, tiled->defenderObjectives);
        }
    _isTutorial = provinces::ProvincesManager::isTutorial(_provinceId);
    auto& turns = TurnManager::get_instance();
    // The callback prepares a member for the battle; `joined` tells a member brought in by an
    // event from one that was there at the start.
    turns.init(_provinceId, [this](Member& member, bool joined) { initializeMember(member, joined); });
    _panController->set_allowPanning(true);
    _unitOverlay->depthSort();
    media::MediaPlayer::get_instance().loopBetween({{MUSIC, 1}});
    // The turn manager starts before the first sub-state is made, so that sub-state can ask whose
    // turn it is. `endTurn` keeps the same order.
    turns.start();
    setSubState(std::make_shared<StateGame_PreStartTurn>(this));
}

// Only creates the layers; `buildOverlaysAndCamera` puts them on the display list, because the
// grid overlays between them need the loaded map's size.
void StateGame::buildLayers() {
    _container = std::make_shared<platform::Sprite>();
    if (auto backdrop =
            zentho::media::GameAssetsManager::get_instance().getTexture("opaqueBlackBackground")) {
        _blackBackground = std::make_shared<platform::Image>(backdrop);
        if (_blackBackground->width() > 0) {
            // One factor, taken from the width, serves both axes: a picture half as wide as the
            // screen is drawn at scale 2, and its height doubles as well.
            const double scale = app::DEF::SCREEN_WIDTH / _blackBackground->width();
            _blackBackground->setScale(scale);
        }
    }
    _mapContainer = std::make_shared<platform::Sprite>();
    _unitOverlay = std::make_shared<mapElements::MapElementsContainer>();
    // This layer covers the screen to catch touches; `set_uiActive` adds and removes the listener
    // on it, which is how input is switched on and off.
    _uiOverlay = zentho::utils::DisplayUtils::createFullscreenTouchable();
    _uiBackOverlay = std::make_shared<platform::Sprite>();
    _levelMap = std::make_shared<map::LevelMap>();
}

void StateGame::listen() {
    using mapElements::units::events::UnitEvent;
    auto& bus = events::MainEventDispatcher::get_instance();
    _busListeners += bus.addEventListener(UnitEvent::EVENT_UNIT_ADDED, this, &StateGame::onUnitAdded);
    _busListeners += bus.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, this,
                                          &StateGame::onFactionMemberWon);
    _busListeners += bus.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, this,
                                          &StateGame::onFactionMemberLose);
    _busListeners += bus.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED, this,
                                          &StateGame::onFactionMemberDestroyed);
    _busListeners += bus.addEventListener(factions::events::FactionEvent::EVENT_FACTION_DESTROYED, this,
                                          &StateGame::onFactionDestroyed);
    _busListeners += bus.addEventListener(map::PanControllerEvent::GOTO, this, &StateGame::onGotoPoint);
}

bool StateGame::loadMap() {
    auto& provinces = provinces::ProvincesManager::get_instance();
    const auto* province = provinces.getProvinceById(_provinceId);
    // A province without an owner is allowed: the map is then loaded with an empty owner id.
    const auto* owner = provinces.getOwner(_provinceId);
    const std::string mapPath = province ? province->map : std::string();
    if (!_levelMap->init(_unitOverlay, mapPath, owner ? owner->id : std::string())) {
        platform::trace("StateGame: the battle for " + _provinceId + " cannot be fought on \"" + mapPath +
                        "\" (" + _levelMap->get_loadError() + "); the campaign goes on instead");
        return false;
    }
    _levelMap->debugStats();
    // The model reads the loaded map, so this is reached only after a successful load.
    _tacticBattleModel->init(_levelMap.get());
    return true;
}

void StateGame::buildOverlaysAndCamera() {
    // These stay 0 when no map was loaded: the grids are then empty and the camera's area falls
    // back to the size of the screen.
    double tileWidth = 0, tileHeight = 0;
    int width = 0, height = 0;
    double mapWidth = 0, mapHeight = 0;
    if (const auto* tiled = _levelMap->get_map(); tiled && tiled->get_tiledMap()) {
        const auto& tiles = tiled->tileMap();
        tileWidth = tiles.tileWidth();
        tileHeight = tiles.tileHeight();
        width = tiles.width();
        height = tiles.height();
        const auto area = tiled->get_tiledMap()->drawnArea();
        mapWidth = area.width;
        mapHeight = area.height;
    }
    _mapOverlay = std::make_shared<map::HexagonalGridSprite>(tileWidth, tileHeight, width, height);
    _mapFeedbackOverlay = std::make_shared<map::HexagonalGridSprite>(tileWidth, tileHeight, width, height);
    _mapOverlayGroup = std::make_unique<map::HexagonalGridGroup>(_mapOverlay);

    // Later children are drawn over earlier ones, so this order puts the backdrop at the bottom
    // and the touch layer on top; inside the map container the units stand above both grids.
    if (_blackBackground) _container->addChild(_blackBackground);
    _container->addChild(_mapContainer);
    _container->addChild(_uiBackOverlay);
    _container->addChild(_uiOverlay);
    _mapContainer->addChild(_levelMap);
    _mapContainer->addChild(_mapOverlay);
    _mapContainer->addChild(_mapFeedbackOverlay);
    _mapContainer->addChild(_unitOverlay);
    // Above the loading picture the start-up leaves first, below the HUD view just added last.
    if (_parent) {
        const auto view = get__uiView();
        // Inserting at the HUD's own index pushes the HUD up by one. With the loading picture at 0
        // and the HUD at 1, the battle takes 1 and the HUD moves to 2. Without a HUD view the
        // battle goes on top.
        const int hud = view ? _parent->getChildIndex(view.get()) : -1;
        _parent->addChildAt(_container, hud >= 0 ? hud : _parent->numChildren());
    }
    _panController = std::make_unique<map::PanController>(
        _uiOverlay, _mapContainer, std::max(mapWidth, static_cast<double>(app::DEF::SCREEN_WIDTH)),
        std::max(mapHeight, static_cast<double>(app::DEF::SCREEN_HEIGHT)),
        [this] { _disableNextClick = true; });
}

void StateGame::hideInitialPanels() {
    sendUI(GameUIEvent::ACTIVATE_OVERLAY);
    // A time of 0 replaces the default of 1.5, so the panels start hidden instead of sliding out
    // as the battle opens.
    panel(UIComponent::LOWER_BUTTON_PANEL, false, UIHideDirection::BOTTOM, 0);
    panel(UIComponent::TEXT_PANEL, false, UIHideDirection::TOP, 0);
    panel(UIComponent::EXPLORE_PANEL, false, UIHideDirection::LEFT, 0, 0.7, false);
    panel(UIComponent::DEPLOY_PANEL, false, UIHideDirection::RIGHT, 0, 0.7, false);
}

// The member must have tactical info; both callers check that first.
void StateGame::addObjectives(Member& member, const std::vector<std::string>& texts) {
    const auto& factory = tacticBattle::objectives::ObjectiveFactory::get_instance();
    int order = 0;
    for (const auto& text : texts) {
        // The order number goes up even when a text gives no objective, so the others keep their
        // place in the map's list: if the second of three is left out, the remaining two have
        // orders 0 and 2.
        auto objective = factory.buildObjectiveFromString(
            text, order++, [this](const std::string& target) { return translateObjectiveTarget(target); });
        // A target that names nothing in this battle gives no objective.
        if (!objective) {
            platform::trace("StateGame: the objective \"" + text + "\" of " + member.id +
                            " names nothing in " + _provinceId + "; it is left out");
            continue;
        }
        member.tacticalInfo->addObjective(std::move(objective));
    }
}

void StateGame::initializeMember(Member& member, bool joinedByEvent) {
    auto* info = member.tacticalInfo.get();
    if (!info) return;
    info->isPlaying = true;
    // The director gets the same two entry points that a human's taps and End Turn lead to, so a
    // computer's moves pass through the current sub-state too.
    if (member.cpuControlled && info->aiDirector)
        info->aiDirector->start([this](graph::Center* cell) { processClickOnCenter(cell); },
                                [this] { endTurn(); }, _tacticBattleModel.get(), _unitOverlay.get());
    if (const auto* tiled = _levelMap->get_map()) {
        // The map's points are added to those the member already holds, not put in their place: 2
        // held and 3 from the map make 5.
        info->deployPoints += tiled->deployPoints;
        factions::TacticalInfoUtils::initializeDeployableUnits(member);
        if (joinedByEvent) addObjectives(member, tiled->attackerObjectives);
    }
}

// Turns the words "attacker" and "defender" into the id of the first starting member of that side.
// With "player1" as first attacker, "attacker" becomes "player1". Other text, or a side with
// nobody in it, comes back unchanged.
std::string StateGame::translateObjectiveTarget(const std::string& target) const {
    if (target == "attacker" && !_startingAttackers.empty() && _startingAttackers.front())
        return _startingAttackers.front()->id;
    if (target == "defender" && !_startingDefenders.empty() && _startingDefenders.front())
        return _startingDefenders.front()->id;
    return target;
}

// The frame.

int StateGame::update() {
    if (_destroyed) return CONTINUE;
    if (!_mapUsable) {
        // The campaign screen is made once, even if `update` runs again before the switch has
        // happened.
        if (!_nextState) {
            auto game = record();
            auto* scenario = game ? scenarios::Scenario::get(game->get_currentScenario()) : nullptr;
            set_nextState(std::make_shared<StateStrategicBackground>(_player, scenario, true));
        }
        set_exitForm(NEXT_AND_DESTROY);
        return _exitForm;
    }
    // A win found while the battle was built was wiped by the screen's show: it opens now.
    if (_winner) {
        openResultDialog();
        return _exitForm;
    }
    if (_panController) _panController->update();
    // The local copy keeps the sub-state alive while its own method runs, since that method may
    // replace `_subState`. The click and button handlers below copy it for the same reason.
    if (auto current = _subState) current->update();
    if (_deployPointsText && _player && _player->tacticalInfo) {
        const std::string points = std::to_string(_player->tacticalInfo->deployPoints);
        // The text is written only when the number has changed, which spares the field a new
        // layout on each frame.
        if (_deployPointsText->text() != points) _deployPointsText->setText(points);
    }
    // The cheat sends the ordinary win event, so the tutorial ends along the same path as a battle
    // that was really won.
    if (_isTutorial && battleSettings().cheat_skipTutorial) {
        if (auto* primary = FactionsManager::get_instance().get_primaryPlayer()) {
            FactionMemberEvent won(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, primary);
            send(won);
        }
    }
    // Sub-states replaced since the last clearing are released here, after the current one's
    // `update` has returned, so none is freed while its own code is still running.
    _retiredSubStates.clear();
    return LayoutState::update();
}

void StateGame::onDeactivate(platform::Event& event) {
    LayoutState::onDeactivate(event);
    onPause();
}

// Entry points.

void StateGame::processClickOnCenter(graph::Center* cell) {
    if (_winner || !_subState) return;
    auto current = _subState;
    current->processClickOnCenter(cell);
}

// Used by the End Turn button and by computer directors. The turn passes on first, so the new
// sub-state already belongs to the next member.
void StateGame::endTurn() {
    if (_winner || !_mapUsable || _destroyed) return;
    TurnManager::get_instance().endCurrentMemberTurn();
    setSubState(std::make_shared<StateGame_PreStartTurn>(this));
}

void StateGame::setSubState(SubStatePtr subState) {
    if (_winner || _destroyed || !subState) return;
    if (_subState) {
        _subState->destroy();
        // Destroyed but not yet freed: the switch is often asked for from inside the old
        // sub-state, whose method still has to return.
        _retiredSubStates.push_back(_subState);
    }
    _subState = subState;
    // The observer hears of the sub-state before its `init`, because `init` may switch again; told
    // afterwards, it would hear of the two in the wrong order.
    notifySubState();
    // Called through the parameter, not the field, which may already hold another sub-state if
    // something switched in between.
    subState->init();
}

// Goes back to a sub-state that was already set up: unlike `setSubState`, it neither destroys the
// one it replaces nor calls `init` on the one it brings back.
void StateGame::restoreSubState(SubStatePtr subState) {
    if (_winner || _destroyed || !subState) return;
    if (_subState) _retiredSubStates.push_back(_subState);
    _subState = std::move(subState);
    notifySubState();
}

void StateGame::notifySubState() {
    if (_subStateObserver && _subState) _subStateObserver(*_subState);
}

void StateGame::set_uiActive(bool value) {
    // Without this test a second `true` would add the touch listener again and slide the panels
    // once more.
    if (value == _uiActive) return;
    if (value)
        _touchListener = _uiOverlay->addEventListener(platform::TouchEvent::TOUCH, this, &StateGame::onTouch);
    else
        _touchListener.cancel();
    panel(UIComponent::LOWER_BUTTON_PANEL, value, UIHideDirection::BOTTOM);
    if (_isTutorial) panel(UIComponent::TEXT_PANEL, value, UIHideDirection::TOP);
    _uiActive = value;
}

// HUD buttons.

void StateGame::onEndTurn() {
    if (_winner || !_subState) return;
    // Only the human's button asks the sub-state for leave; a computer director calls `endTurn`
    // directly.
    if (_subState->canEndTurn()) endTurn();
}

void StateGame::onNextUnit() {
    if (_winner || !_subState) return;
    auto current = _subState;
    current->processClickOnNextUnit();
}

void StateGame::onExploreMode() {
    if (_winner || !_subState) return;
    auto current = _subState;
    current->processClickOnExploreMode();
}

void StateGame::onDeployMode() {
    if (_winner || !_subState) return;
    auto current = _subState;
    current->processClickOnDeployMode();
}

// Touches.

void StateGame::onTouch(platform::TouchEvent& event) {
    const auto* parent = _uiOverlay->parent();
    // The point is taken in the space that the overlay shares with its parent, not in map
    // coordinates; `onClick` and `onMove` subtract the map's offset themselves.
    const platform::Point point = parent ? event.getLocation(*parent) : event.global();
    switch (event.phase()) {
    case platform::TouchPhase::BEGAN:
        // A cell is clicked when the finger goes down, not when it lifts.
        onClick(point);
        break;
    // A mouse resting over a cell shows what a finger dragging over it shows.
    case platform::TouchPhase::MOVED:
    case platform::TouchPhase::HOVER:
        onMove(point);
        break;
    case platform::TouchPhase::ENDED:
        onMouseUp();
        break;
    }
}

void StateGame::onClick(const platform::Point& point) {
    // The camera sets this flag through the callback given to it in `buildOverlaysAndCamera`. It
    // swallows one press only, as it is cleared below whether or not the press was used.
    if (!_disableNextClick)
        processClickOnCenter(
            _levelMap->getCenterForXY(point.x - _mapContainer->x(), point.y - _mapContainer->y()));
    _disableNextClick = false;
}

void StateGame::onMove(const platform::Point& point) {
    // Subtracting the container's position undoes the panning: with the map moved to x = -200, a
    // touch at x = 300 falls on map x = 500.
    auto* cell = _levelMap->getCenterForXY(point.x - _mapContainer->x(), point.y - _mapContainer->y());
    if (_subState && !_winner) {
        auto current = _subState;
        current->processOverOnCenter(cell);
    }
    if (_explorePanelVisible)
        _explorePanelController->update(cell, _levelMap.get(), _unitOverlay.get(), _mapFeedbackOverlay.get());
    else
        _mapFeedbackOverlay->clear();
}

// Bus handlers.

void StateGame::onUnitAdded(platform::Event&) {}

void StateGame::onFactionMemberLose(platform::Event& event) {
    if (auto* e = dynamic_cast<FactionMemberEvent*>(&event); e && e->member)
        platform::trace("FACTION MEMBER LOSE =( " + e->member->name);
    // A battle without a starting defender has nobody to award the win to, so it goes on.
    if (_winner || _destroyed || _startingDefenders.empty()) return;
    // A failed objective never turns completed again, so once every attacker has failed one the
    // attack can no longer succeed: the defender holds the province. Without this a battle past its
    // turn limit, where both sides have failed, would go on for ever.
    for (auto* attacker : _startingAttackers)
        if (!attacker->tacticalInfo || !attacker->tacticalInfo->hasFailedAnyObjective()) return;
    Member* defender = _startingDefenders.front();
    platform::trace("Every attacker failed: " + defender->name + " holds the province");
    // The turn under way ends here, as after a win at a turn end.
    TurnManager::get_instance().stop();
    FactionMemberEvent won(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, defender);
    send(won);
}

void StateGame::onFactionDestroyed(platform::Event& event) {
    if (auto* e = dynamic_cast<factions::events::FactionEvent*>(&event); e && e->faction)
        platform::trace("FACTION DESTROYED " + e->faction->name);
}

void StateGame::onGotoPoint(map::PanControllerEvent& event) {
    if (_panController && event.point) _panController->goTo(*event.point);
}

void StateGame::onFactionMemberWon(platform::Event& event) {
    auto* e = dynamic_cast<FactionMemberEvent*>(&event);
    Member* winner = e ? e->member : nullptr;
    // The first win ends the battle; a later announcement changes nothing.
    if (!winner || _winner || _destroyed) return;
    platform::trace("FACTION MEMBER WON! " + winner->name);
    Member* attacker = _startingAttackers.empty() ? nullptr : _startingAttackers.front();
    Member* defender = _startingDefenders.empty() ? nullptr : _startingDefenders.front();
    // The choice rests on who controls the winner, not on which side it fought for: a computer's
    // win opens the lose dialog, a human's the won dialog.
    if (winner->cpuControlled)
        _resultDialog = std::make_shared<StateLevelLose>(attacker, defender, winner, _provinceId);
    else
        _resultDialog = std::make_shared<StateLevelWon>(attacker, defender, winner, _provinceId);
    // Timers, touches and directors stop before the dialog opens, so nothing scheduled earlier can
    // act behind it.
    haltBattle();
    // From here on clicks, turn changes and sub-state changes are refused, and `update` takes its
    // result branch.
    _winner = winner;
    openResultDialog();
}

void StateGame::haltBattle() {
    cancelTimers();
    set_uiActive(false);
    sendUI(GameUIEvent::DEACTIVATE_ALL_BUTTONS, std::nullopt, true);
    for (auto* member : TurnManager::get_instance().get_playingMembers())
        if (member->cpuControlled && member->tacticalInfo && member->tacticalInfo->aiDirector)
            member->tacticalInfo->aiDirector->stop();
}

void StateGame::openResultDialog() {
    // The dialog is kept in a field because this can run more than once for the same win, first
    // from the win handler and then from `update`.
    if (!_resultDialog) return;
    set_nextState(_resultDialog);
    set_exitForm(NEXT_WITHOUT_HIDE);
}

// Timers.

platform::TweenHandle StateGame::delayedCall(double seconds, std::function<void()> fn) {
    auto handle = platform::Tweener::instance().delayedCall(seconds, std::move(fn));
    // Keeping the handle lets a win or `destroy` cancel the call, which matters when `fn` captures
    // the screen or a sub-state.
    keepTween(handle);
    return handle;
}

void StateGame::keepTween(platform::TweenHandle tween) {
    // Finished handles are dropped on each addition, so the list does not grow through a long
    // battle: of three handles with two finished, one stays and the new one makes two.
    std::erase_if(_timers, [](const platform::TweenHandle& h) { return !h.active(); });
    _timers.push_back(std::move(tween));
}

std::size_t StateGame::pendingTimers() const {
    // Handles that have finished may still be in the list, so its size alone would count too many.
    return static_cast<std::size_t>(std::count_if(_timers.begin(), _timers.end(),
                                                  [](const platform::TweenHandle& h) { return h.active(); }));
}

void StateGame::cancelTimers() {
    // The list is emptied before anything is cancelled, so a timer added or removed as a result
    // cannot disturb this loop.
    auto timers = std::move(_timers);
    _timers.clear();
    for (auto& timer : timers)
        timer.cancel();
}

// The end of the battle.

void StateGame::destroy() {
    if (_destroyed) return;
    // Set before the teardown, so events and callbacks set off by it find `endTurn`, `setSubState`
    // and the win handler already closed.
    _destroyed = true;
    cancelTimers();
    if (_subState) _subState->destroy();
    if (_panController) _panController->reset();
    LayoutState::destroy();
    _busListeners.cancelAll();
    _touchListener.cancel();
    auto& turns = TurnManager::get_instance();
    // The current member has to be asked for before `resetInstance` below, and its director
    // stopped before `resetTacticalInfo` clears the tactical info through which it is reached.
    if (auto* member = turns.get_currentMember();
        member && member->cpuControlled && member->tacticalInfo && member->tacticalInfo->aiDirector)
        member->tacticalInfo->aiDirector->stop();
    // What the battle started goes with it: effects off the animation clock, the registry's and the
    // HUD's listeners off the bus, the units' armatures released while their cells still exist.
    if (_gameUIController) _gameUIController->destroy();
    _tacticBattleController.reset();
    for (const auto& unit : _tacticBattleModel->get_allUnits())
        unit->destroy();
    FactionsManager::get_instance().resetTacticalInfo();
    turns.resetInstance();
    if (_container) _container->removeFromParent();
    media::MediaPlayer::get_instance().stopLoopBetween();
    // The units were destroyed above, so the selection and its path must not go on pointing at
    // them or their cells.
    _selectedUnit = nullptr;
    _movingPath.clear();
    // Released last: the sub-state was told to stop at the top of this method, but the steps in
    // between could still reach it.
    _subState.reset();
    _retiredSubStates.clear();
    _resultDialog.reset();
}

} // namespace currentGame::states
