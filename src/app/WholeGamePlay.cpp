/*
 * Runs the game from a script by owning what a window would supply: the stage, the touches, the
 * clocks and the frame loop. `start` drops the previous run and builds a new root, `frame` moves
 * all the clocks on together, and the run and tap methods build on those two. A battle is played
 * through a separate driver with its own time, which is added to `_time` at the end. The clock and
 * the elapsed time carry on from run to run, while the page views are cleared.
 */
#include "app/WholeGamePlay.h"

#include "app/GameRoot.h"
#include "app/Singletons.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/Gateway.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/HeadlessBattle.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/StateStrategicMap.h"
#include "platform/Services.h"
#include "platform/WindowEvents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tweener.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/statelib/StateManager.h"
#include "zentho/states/base/LayoutState.h"

namespace app {

namespace {

constexpr const char* TUTORIAL_PAGE = "/tutorial/tutorial/";

// The result is in the coordinates of `space`: a box at x 100 with width 40 has its centre at 120.
platform::Point centreOf(const platform::DisplayObject& display, const platform::DisplayObject* space) {
    const auto box = display.getBounds(space);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// An object counts as inside itself, so a hit on the control directly is accepted as well as one
// on a part of it.
bool isInside(const platform::DisplayObject* object, const platform::DisplayObject* ancestor) {
    for (auto* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

WholeGamePlay::WholeGamePlay(platform::Stage* stage) : _stage(stage) {
    if (!_stage) {
        // The shared pointer keeps this stage alive, while `_stage` is the plain pointer used
        // everywhere for either kind. As the first member declared, `_ownStage` is destroyed last,
        // after the touch processor that was built on it.
        _ownStage = std::make_shared<platform::Stage>(800, 480);
        _stage = _ownStage.get();
    }
    _touches = std::make_unique<platform::TouchProcessor>(*_stage);
    // A fixed wall time, so that every run of the path sees the same campaign.
    _clock = std::make_shared<platform::ManualClock>(1'700'000'000.0, 0.0);
}

WholeGamePlay::~WholeGamePlay() {
    // The root goes before the singletons it was running with. The media player is reset again
    // below because `stop` returns early when no run is open.
    stop();
    resetSingletons();
    currentGame::media::MediaPlayer::reset();
    zentho::skeletal::animation::WorldClock::reset();
}

void WholeGamePlay::start() {
    stop();
    resetSingletons();
    zentho::skeletal::animation::WorldClock::reset();
    // Clock and random source are installed before the root is created, so the start-up already
    // reads them. The seed is the same at each start, which makes the random sequence repeat from
    // run to run.
    platform::Services::setClock(_clock);
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(3));
    _pages.clear();
    _root = std::make_shared<GameRoot>();
    _stage->addChild(_root);
    _root->start(*_stage, _frameClock);
    // As a deployment with analytics set up; the page views come here instead of the web.
    auto& analytics = zentho::facades::AnalyticsFacade::get_instance();
    analytics.init("whole-game", "localhost");
    // The client appends to this object's list, so page views sent from here on can be read
    // through `pages` and `tutorialSteps`.
    analytics.setClient([this](const std::string& page) { _pages.push_back(page); });
}

void WholeGamePlay::close() {
    // Sent while the root still exists, so the running game can react and save; `stop` then
    // finishes the saves before returning.
    platform::Event closing(platform::WindowEvents::DEACTIVATE);
    platform::WindowEvents::dispatcher().dispatchEvent(closing);
    stop();
}

void WholeGamePlay::stop() {
    // The battle driver was built on the root's state manager, so it goes before the root. With no
    // root the rest is skipped, which lets `start`, `close` and the destructor all call this
    // freely.
    _battle.reset();
    if (!_root) return;
    // The frame clock was given a plain pointer, so the root is taken off it before being
    // released.
    _frameClock.remove(_root.get());
    _root->removeFromParent();
    _root.reset();
    currentGame::media::MediaPlayer::reset();
    zentho::gamestate::GameStateManager::finishSaves();
}

void WholeGamePlay::frame() {
    _time += FRAME;
    // The program clock moves first, so tweens and states see the new frame's time. It counts
    // milliseconds, about 16.67 a frame, while the other two take seconds.
    _clock->advanceMs(FRAME * 1000);
    platform::Tweener::instance().advanceTime(FRAME);
    _frameClock.advanceTime(FRAME);
}

void WholeGamePlay::runFor(double seconds) {
    // The small margin absorbs rounding: sixty steps of 1/60 can add up to slightly less than 1,
    // and `runFor(1)` would then run a 61st frame. A span shorter than a frame still runs a whole
    // one.
    const double end = _time + seconds - 1e-9;
    while (_time < end)
        frame();
}

bool WholeGamePlay::runUntil(const std::string& state, double seconds, bool shown) {
    const double end = _time + seconds;
    for (;;) {
        auto* m = manager();
        auto current = m ? m->currentState() : nullptr;
        // Checked before the time limit, so a state that is already current returns true without a
        // frame, and the result of the last frame still counts. Without a manager the frames
        // simply run until the limit.
        if (current && current->get_name() == state && (!shown || current->isFullyShown())) return true;
        if (_time >= end) return false;
        frame();
    }
}

void WholeGamePlay::tap(const platform::Point& stagePoint) {
    if (_onTap) _onTap(stagePoint);
    // Press and release come in the same call with no frame between them, so no game time passes
    // during a tap.
    _touches->began(0, stagePoint);
    _touches->ended(0, stagePoint);
}

bool WholeGamePlay::trigger(const std::string& controlName) {
    auto* m = manager();
    auto* layout = dynamic_cast<zentho::states::base::LayoutState*>(m ? m->currentState().get() : nullptr);
    auto control = layout ? layout->findChild(controlName) : nullptr;
    if (!control) return false;
    const auto centre = centreOf(*control, _stage);
    // The hit test may return a part of the control, hence the walk up its parents. If something
    // else covers the centre, no touch is sent and the observer hears nothing.
    if (!isInside(_stage->hitTestStage(centre).get(), control.get())) return false;
    tap(centre);
    return true;
}

bool WholeGamePlay::tapProvince(const std::string& provinceId) {
    auto shown = map();
    auto castle = shown ? shown->castleOf(provinceId) : nullptr;
    // Unlike `trigger`, this does not test what lies at the point: true means that the tap was
    // sent, not that the castle received it.
    if (!castle || !castle->display()) return false;
    tap(centreOf(*castle->display(), _stage));
    return true;
}

bool WholeGamePlay::tapGateway() {
    auto shown = map();
    // `front` needs at least one gateway, so an empty list returns false here, as does any screen
    // other than the map.
    if (!shown || shown->get_gateways().empty()) return false;
    auto castle = shown->get_gateways().front()->armature->getBone("Castle");
    if (!castle || !castle->display()) return false;
    tap(centreOf(*castle->display(), _stage));
    return true;
}

bool WholeGamePlay::fightBattle(int units, int turns, std::function<void(const std::string&)> onMoment) {
    // Needs a started run, because the state manager is dereferenced.
    _battle = std::make_unique<currentGame::states::HeadlessBattle>(*manager(), *_stage, _clock);
    if (!_battle->follow()) return false;
    auto& b = *_battle;
    b.set_onMoment(std::move(onMoment));
    b.set_tapObserver(_onTap);
    b.set_panObserver(_onPan);
    b.deployUnits(units);
    // `turns` limits the player's turns only; the computer's are passed over inside the wait,
    // which ends when the battle is won or a human side is to move.
    for (int turn = 0; turn < turns && !b.won(); ++turn) {
        b.runUntil([&] { return b.won() || !b.battle()->currentIsComputer(); }, 120);
        b.playTurn();
    }
    // The battle's own time is added just before the driver is dropped, so `now` does not jump: at
    // 10 s with 35 s of battle it reads 45 both before and after.
    _time += b.now();
    // `won` is also true when the computer wins, so the winner is checked as well. It must be read
    // before the reset, which leaves `b` referring to nothing.
    const bool won = b.won() && !b.winner()->cpuControlled;
    _battle.reset();
    return won;
}

double WholeGamePlay::now() const {
    return _battle ? _time + _battle->now() : _time;
}

void WholeGamePlay::giveConquests(const std::vector<std::string>& provinces,
                                  const std::vector<std::pair<std::string, int>>& army) {
    auto* player = currentGame::factions::FactionsManager::get_instance().get_primaryPlayer();
    // Does nothing, and reports nothing, until a campaign with a primary player and an idle engine
    // is running.
    if (!player || !player->strategicInfo || !player->strategicInfo->idleEngine) return;
    for (const auto& province : provinces)
        currentGame::provinces::ProvincesManager::get_instance().assignProvince(player, province);
    for (const auto& [kind, count] : army)
        for (int i = 0; i < count; ++i)
            player->strategicInfo->idleEngine->forceProductCreation(kind);
}

std::string WholeGamePlay::currentStateName() const {
    auto* m = manager();
    return m && m->currentState() ? m->currentState()->get_name() : std::string();
}

zentho::statelib::StateManager* WholeGamePlay::manager() const {
    return _root ? _root->get_stateManager() : nullptr;
}

std::shared_ptr<currentGame::states::StateStrategicMap> WholeGamePlay::map() const {
    // Null whenever another screen is current, which the tap methods turn into a plain false.
    auto* m = manager();
    return m ? std::dynamic_pointer_cast<currentGame::states::StateStrategicMap>(m->currentState()) : nullptr;
}

std::shared_ptr<currentGame::gamestate::GameState> WholeGamePlay::record() const {
    return zentho::gamestate::GameStateManager::get_instance()
        .get_gameStateAs<currentGame::gamestate::GameState>();
}

currentGame::gamestate::GameState WholeGamePlay::stored() const {
    // Pending writes are finished first, so the store is read with the latest save in it. The copy
    // is separate from the live record, and an empty store gives a default one.
    zentho::gamestate::GameStateManager::finishSaves();
    currentGame::gamestate::GameState copy;
    if (auto payload = zentho::gamestate::GameStateManager::get_instance().store().load())
        copy.fromObject(*payload);
    return copy;
}

std::vector<std::string> WholeGamePlay::tutorialSteps() const {
    std::vector<std::string> steps;
    // Pages read "/" + player name + "/tutorial/tutorial/" + step.
    const std::string marker = TUTORIAL_PAGE;
    // In "/player/tutorial/tutorial/intro" the marker is found at 7 and is 19 long, so the step is
    // the text from 26 on, "intro". Other pages are skipped; repeated steps are kept in order.
    for (const auto& page : _pages)
        if (const auto at = page.find(marker); at != std::string::npos)
            steps.push_back(page.substr(at + marker.size()));
    return steps;
}

} // namespace app
