/*
 * Plays a battle on a hand-advanced clock and a seeded random source, and logs bus events, sounds
 * and state changes as records stamped with battle time. start() builds the campaign and lets a
 * launcher state hand over to StateGame, while the attached form follows a state machine that runs
 * already. Time moves only in frame(); step(), runUntil() and runFor() choose how long each frame
 * is. A human side is played with taps through the stage's hit test, as in deployUnits() and
 * playTurn(), and a computer side can be given scripted steps. Scripts and setup must be in place
 * before start(), which reads them once.
 */
#include "currentGame/states/HeadlessBattle.h"

#include "app/Singletons.h"
#include "app/StateInitAssets.h"
#include "app/StateInitScenario.h"
#include "currentGame/config/CampaignTables.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/events/FactionEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/PanController.h"
#include "currentGame/map/PanControllerEvent.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/media/SoundIds.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/IStateGameSubState.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "currentGame/tacticBattle/objectives/BuildingObjective.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "currentGame/ui/events/GameUIMultiSfxEvent.h"
#include "currentGame/ui/events/GameUIPanelVisibilityEvent.h"
#include "currentGame/ui/events/GameUISfxEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/List.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/media/AssetMediator.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/statelib/StateManager.h"
#include "zentho/states/base/LayoutState.h"

#include <algorithm>
#include <limits>

namespace currentGame::states {

using factions::FactionsManager;
using mapElements::units::events::UnitEvent;
using namespace ui::events;

namespace {

// Plays nothing; every playback is told to the battle's record by its sound id.
class RecordingMixer final : public platform::audio::Mixer {
public:
    // Holds no samples, only the path it was loaded from, which play() needs to find the sound's
    // id.
    struct Sound final : platform::audio::SoundData {
        explicit Sound(std::string p) : path(std::move(p)) {}
        // Each sound claims one second, whatever the file behind the path holds.
        double lengthMs() const override { return 1000; }
        std::string path;
    };
    explicit RecordingMixer(std::function<void(const std::string&)> played) : _played(std::move(played)) {}
    std::shared_ptr<const platform::audio::SoundData> load(const std::string& path) override {
        return std::make_shared<Sound>(path);
    }
    Handle play(const std::shared_ptr<const platform::audio::SoundData>& sound, bool, double,
                double) override {
        // The handle is issued even for sound data of another type or without a callback; only the
        // report is skipped then.
        if (const auto* s = dynamic_cast<const Sound*>(sound.get()); s && _played) _played(idOf(s->path));
        return ++_next;
    }
    void setVolume(Handle, double) override {}
    void stop(Handle) override {}
    // Playbacks are never reported as finished, so nothing that waits for the end of a sound
    // through this call will see it.
    std::vector<Handle> takeFinished() override { return {}; }

private:
    // Matches by the end of the path, so a folder in front of a table entry does not matter: a
    // path of 20 characters is compared from its 12th on with an entry of 8. The first entry that
    // fits wins.
    static std::string idOf(const std::string& path) {
        for (const auto& entry : media::SOUND_TABLE)
            if (path.size() >= entry.path.size() &&
                path.compare(path.size() - entry.path.size(), entry.path.size(), entry.path) == 0)
                return std::string(entry.id);
        // A sound outside the table is recorded under its whole path instead of being dropped.
        return path;
    }
    std::function<void(const std::string&)> _played;
    // Raised before use, so the first handle is 1 and 0 is not handed out at the start.
    Handle _next = 0;
};

// The state that stands where the start-up's last state stands: it builds the battle in its update.
class Launcher final : public zentho::statelib::State {
public:
    std::function<zentho::statelib::StatePtr()> build;
    int update() override {
        if (!build) return CONTINUE;
        // The exchange empties build before it is called, so the battle is built at most once. If
        // the builder returns null, the launcher simply stays the current state.
        auto next = std::exchange(build, nullptr)();
        if (!next) return CONTINUE;
        set_nextState(std::move(next));
        return NEXT_AND_DESTROY;
    }
};

std::string cellText(const graph::Center* cell) {
    if (!cell) return "none";
    return std::to_string(cell->coordinate.column()) + "," + std::to_string(cell->coordinate.row());
}

// A unit that has left the map still gives its id, followed by "@none"; only a null unit gives
// plain "none".
std::string unitText(const mapElements::units::Unit* unit) {
    if (!unit) return "none";
    return unit->id + "@" + cellText(unit->get_positionNode());
}

// Measured between the cells' cubic grid coordinates, not between their points on screen, so
// panning has no effect on it.
double distance(const graph::Center& a, const graph::Center& b) {
    return map::CubicCoordinate::distanceTo(a.coordinate.cubic, b.coordinate.cubic);
}

// Climbs from the object to its parents and counts the object itself. A hit test may return a
// child of a button, and that must still count as hitting the button. A null object is inside
// nothing.
bool isInside(const platform::DisplayObject* object, const platform::DisplayObject* ancestor) {
    for (auto* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

// Puts the shared services into a known state before anything can use them. Clock and random
// source come first, so that whatever is created later runs on battle time and on the setup's
// seed. A caller's stage is borrowed; without one an 800 by 480 stage is made and owned here.
HeadlessBattle::HeadlessBattle(Setup setup, platform::Stage* stage)
    : _setup(std::move(setup)), _stage(stage) {
    if (!_stage) {
        _ownStage = std::make_shared<platform::Stage>(800, 480);
        _stage = _ownStage.get();
    }
    _clock = std::make_shared<platform::ManualClock>();
    platform::Services::setClock(_clock);
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(_setup.seed));
    platform::Tweener::reset();
    zentho::skeletal::animation::WorldClock::reset();
    events::MainEventDispatcher::reset();
    turns::TurnManager::reset();
    tacticBattle::TacticBattleHelper::reset();
    media::MediaPlayer::reset();
    // The callback holds a bare pointer to this object, which is why the destructor resets the
    // audio system.
    platform::audio::AudioSystem::setMixer(
        std::make_shared<RecordingMixer>([this](const std::string& id) { record(SOUND, id); }));
    // Everything the battle shows hangs under this one sprite, so the destructor can take it off a
    // borrowed stage in one step.
    _root = std::make_shared<platform::Sprite>();
    _stage->addChild(_root);
    _touches = std::make_unique<platform::TouchProcessor>(*_stage);
}

// Attaches to a running game: no singleton is reset, no root is made and the destructor leaves the
// game alone. Manager and stage are kept as bare pointers and must outlive this object. Nothing is
// recorded from the bus until follow() finds a battle.
HeadlessBattle::HeadlessBattle(zentho::statelib::StateManager& manager, platform::Stage& stage,
                               std::shared_ptr<platform::ManualClock> clock)
    : _stage(&stage), _touches(std::make_unique<platform::TouchProcessor>(stage)), _manager(&manager),
      _attached(true), _clock(std::move(clock)) {}

// Can be called again for each new battle. If the current state is no StateGame, it returns false
// and leaves the earlier battle, winner and listeners as they were; otherwise the winner is
// cleared but the old records stay.
bool HeadlessBattle::follow() {
    auto battle = std::dynamic_pointer_cast<StateGame>(_manager->currentState());
    if (!battle) return false;
    _battle = battle;
    _winner = nullptr;
    listenToBattle();
    return true;
}

// The listeners go first, so the events of the teardown do not end up in the records. An attached
// object stops there, because the rest belongs to the game it followed.
HeadlessBattle::~HeadlessBattle() {
    _listeners.cancelAll();
    if (_attached) return;
    // The battle goes as the state machine would end it, while its cells and units still exist.
    if (auto battle = _battle.lock()) battle->destroy();
    _ownManager.reset();
    // The stage may be the caller's and live on, so the root has to be taken off it by hand.
    _root->removeFromParent();
    _root.reset();
    platform::Tweener::reset();
    zentho::skeletal::animation::WorldClock::reset();
    media::MediaPlayer::reset();
    platform::audio::AudioSystem::reset();
    turns::TurnManager::reset();
    zentho::controller::LayoutController::uiBuilder.reset();
}

// Neither the constructor nor the destructor calls app::resetSingletons, so what it clears carries
// over from one battle to the next unless this is called between them.
void HeadlessBattle::resetGame() {
    app::resetSingletons();
    turns::TurnManager::reset();
    tacticBattle::TacticBattleHelper::reset();
}

// Only stores the steps; prepareCampaign() installs them, so a call after start() has no effect on
// the battle. A second call for the same member replaces the first, and an id that names no member
// is passed over at the start.
void HeadlessBattle::script(const std::string& memberId, Script steps) {
    _scripts[memberId] = std::move(steps);
}

// Returns false for an unknown scenario, for a player or a side without a known member, and for a
// map that did not load. The tables are loaded before the scenario is looked up, and the campaign
// is prepared before any member is.
bool HeadlessBattle::start() {
    using namespace config;
    ScenariosConfig::get_instance().load(ScenariosConfig::PATH);
    UnitsConfig::get_instance().load(UnitsConfig::PATH);
    IdleResourcesConfig::get_instance().load(IdleResourcesConfig::PATH);
    app::StateInitAssets::loadSkeletons();
    app::StateInitAssets::loadFont();
    // The interface atlases give the controls their sizes, which taps are tested against.
    auto& assets = zentho::media::GameAssetsManager::get_instance();
    for (const char* name : app::StateInitAssets::INTERFACE_ATLASES) {
        const std::string base = std::string("screens/textures/") + name;
        assets.enqueueTextureAtlas(name, base + ".png", base + ".xml");
    }
    assets.loadQueue(nullptr);
    // Set before the frame below, in which the launcher builds the StateGame.
    zentho::controller::LayoutController::uiBuilder =
        std::make_shared<platform::LayoutLoader>(std::make_shared<zentho::media::AssetMediator>());
    if (!scenarios::Scenario::get(_setup.scenario)) {
        platform::trace("HeadlessBattle: no scenario \"" + _setup.scenario + "\"");
        return false;
    }

    auto game = std::make_shared<gamestate::GameState>();
    game->set_firstPlay(false);
    game->set_currentScenario(_setup.scenario);
    auto launcher = std::make_shared<Launcher>();
    _ownManager = std::make_unique<zentho::statelib::StateManager>(_root.get());
    _manager = _ownManager.get();
    // The launcher has no build function yet, so an update at this point would change nothing. It
    // is filled in once the members are known.
    _manager->init(launcher, game, false);
    prepareCampaign();

    Member* player = member(_setup.player);
    std::vector<Member*> attackers, defenders;
    // Unknown ids are dropped without a message as long as one member of the side remains: three
    // attackers with one misspelt start as two.
    for (const auto& id : _setup.attackers)
        if (auto* m = member(id)) attackers.push_back(m);
    for (const auto& id : _setup.defenders)
        if (auto* m = member(id)) defenders.push_back(m);
    if (!player || attackers.empty() || defenders.empty()) {
        platform::trace("HeadlessBattle: the player, an attacker or a defender names no member");
        return false;
    }
    launcher->build = [this, player, attackers, defenders]() -> zentho::statelib::StatePtr {
        auto battle = std::make_shared<StateGame>(player, attackers, defenders, _setup.province);
        // The battle is noted and the listeners are connected before the state machine receives
        // it, so events sent while it is being entered are recorded too. Those sent by its
        // constructor come too early.
        _battle = battle;
        listenToBattle();
        battle->set_subStateObserver([this](const substates::stateGame::IStateGameSubState& subState) {
            record(SUB_STATE, subState.name());
        });
        return battle;
    };
    // In this frame the launcher's update runs the build function and passes the battle on as the
    // next state.
    frame();
    return battle() && battle()->get_levelMap()->get_map() &&
           battle()->get_levelMap()->get_loadError().empty();
}

// The order matters: the scenario's own assignment comes first and the setup's owners, armies and
// scripts then override it. Entries for unknown members are skipped.
void HeadlessBattle::prepareCampaign() {
    auto* scenario = scenarios::Scenario::get(_setup.scenario);
    scenario->loadConfig();
    app::StateInitScenario::assignProvinces(_setup.scenario);
    auto& provinces = provinces::ProvincesManager::get_instance();
    for (const auto& [province, owner] : _setup.owners)
        if (auto* m = member(owner)) provinces.assignProvince(m, province, false);
    for (const auto& [id, army] : _setup.armies)
        if (auto* m = member(id)) setArmy(*m, army);
    // Replaces the member's director with the scripted one. The first step opens a turn and the
    // second answers the later calls within it, as the pair from holdAndStrike() shows.
    for (const auto& [id, steps] : _scripts) {
        auto* m = member(id);
        if (!m || !m->tacticalInfo) continue;
        m->tacticalInfo->aiDirector =
            std::make_unique<ai::tactic::ScriptedDirector>(m, steps.first, steps.second);
    }
}

// Sets the stock of deployable units instead of adding to it: a member with 5 of one kind and 3 of
// another, given an army of 2 of the first, ends with 2 and 0. A member without an idle engine
// keeps what it has.
void HeadlessBattle::setArmy(Member& m, const Army& army) {
    if (!m.strategicInfo || !m.strategicInfo->idleEngine) return;
    auto& engine = *m.strategicInfo->idleEngine;
    for (const auto& kind : m.strategicInfo->get_deployableUnits())
        engine.removeResource(kind, m.strategicInfo->getResourceCount(kind));
    // Each unit is made by a forced production of one, so a count of zero or less creates none.
    for (const auto& [kind, count] : army)
        for (int i = 0; i < count; ++i)
            engine.forceProductCreation(kind);
}

// Cancels the earlier listeners first; otherwise a second follow() would record each event twice.
void HeadlessBattle::listenToBattle() {
    _listeners.cancelAll();
    auto& bus = events::MainEventDispatcher::get_instance();
    // The listener keeps the type as a bare pointer, so it must be a constant that outlives the
    // listener. A null payload function records an empty payload.
    const auto on = [&](const char* type, std::function<std::string(platform::Event&)> payload) {
        _listeners += bus.addEventListener(type, [this, type, payload](platform::Event& e) {
            record(type, payload ? payload(e) : std::string());
        });
    };
    using factions::events::FactionMemberEvent;
    const auto memberId = [](platform::Event& e) {
        auto* m = dynamic_cast<FactionMemberEvent&>(e).member;
        return m ? m->id : std::string("none");
    };
    for (const char* type :
         {FactionMemberEvent::EVENT_FACTION_MEMBER_WON, FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE,
          FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED})
        on(type, memberId);
    _listeners +=
        bus.addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, [this](platform::Event& e) {
            // The first member to win stays the winner; a later win in the same battle is recorded
            // but does not replace it.
            if (!_winner) _winner = dynamic_cast<FactionMemberEvent&>(e).member;
        });
    on(factions::events::FactionEvent::EVENT_FACTION_DESTROYED,
       [](platform::Event& e) { return dynamic_cast<factions::events::FactionEvent&>(e).faction->name; });
    // The component's name and an integer are joined without a separator, so data 3 puts a 3
    // straight after the name. Data of another type leaves no trace in the record.
    const auto uiPayload = [](platform::Event& e) {
        auto& ui = dynamic_cast<GameUIEvent&>(e);
        std::string text = ui.componentId ? types::enumName(*ui.componentId) : std::string();
        if (const int* n = std::get_if<int>(&ui.data)) text += std::to_string(*n);
        return text;
    };
    for (const char* type :
         {GameUIEvent::ACTIVATE_OVERLAY, GameUIEvent::DEACTIVATE_OVERLAY, GameUIEvent::ACTIVATE_ALL_BUTTONS,
          GameUIEvent::DEACTIVATE_ALL_BUTTONS, GameUIEvent::ACTIVATE_BUTTON, GameUIEvent::DEACTIVATE_BUTTON,
          GameUIEvent::SHOW_TURN_MESSAGE})
        on(type, uiPayload);
    on(GameUIMessageEvent::SHOW_MESSAGE,
       [](platform::Event& e) { return dynamic_cast<GameUIMessageEvent&>(e).message; });
    on(GameUIPanelVisibilityEvent::CHANGE_PANEL_VISIBILITY, [](platform::Event& e) {
        auto& p = dynamic_cast<GameUIPanelVisibilityEvent&>(e);
        const std::string part = p.componentId ? types::enumName(*p.componentId) : std::string();
        return part + (p.visible ? "|in" : "|out");
    });
    // Only the number of units is kept, not which ones they are.
    const auto units = [](platform::Event& e) {
        return std::to_string(dynamic_cast<GameUIMultiSfxEvent&>(e).units.size());
    };
    on(GameUIMultiSfxEvent::SHOW_TARGETS, units);
    on(GameUIMultiSfxEvent::HIDE_TARGETS, units);
    on(GameUISfxEvent::EXPLOSION,
       [](platform::Event& e) { return unitText(dynamic_cast<GameUISfxEvent&>(e).unit); });
    for (const char* type :
         {SfxEvent::EVENT_ATTACK_BONUS_HIGH, SfxEvent::EVENT_ATTACK_BONUS_MEDIUM,
          SfxEvent::EVENT_ATTACK_BONUS_LOW, SfxEvent::EVENT_ATTACK_NO_BONUS, SfxEvent::EVENT_DEFENSE_BONUS,
          SfxEvent::EVENT_HEAL_UNIT, SfxEvent::EVENT_DAMAGE_TAKEN})
        on(type, [](platform::Event& e) {
            auto& sfx = dynamic_cast<SfxEvent&>(e);
            std::string text = cellText(sfx.targetNode);
            // An amount of zero is left out, so such a record holds the cell alone, without the
            // bar.
            if (sfx.amount != 0) text += "|" + platform::formatDouble(sfx.amount);
            return text;
        });
    for (const char* type : {UnitEvent::EVENT_DEPLOY_UNIT, UnitEvent::EVENT_WITHDRAW_UNIT,
                             UnitEvent::EVENT_UNIT_ADDED, UnitEvent::EVENT_UNIT_DEAD})
        on(type, [](platform::Event& e) { return unitText(dynamic_cast<UnitEvent&>(e).unit); });
    // Records that the camera was sent somewhere, but not where.
    on(map::PanControllerEvent::GOTO, nullptr);
}

void HeadlessBattle::record(const std::string& type, const std::string& payload) {
    _records.push_back({_time, type, payload});
}

// Gives copies in the order they happened, so the result stays valid while the battle adds further
// records.
std::vector<HeadlessBattle::Record> HeadlessBattle::recordsOf(const std::string& type) const {
    std::vector<Record> out;
    for (const auto& r : _records)
        if (r.type == type) out.push_back(r);
    return out;
}

// Without a payload any record of the type will do. An empty string is not the same as no payload:
// it matches only records whose payload is empty.
bool HeadlessBattle::saw(const std::string& type, const std::optional<std::string>& payload) const {
    return std::any_of(_records.begin(), _records.end(), [&](const Record& r) {
        return r.type == type && (!payload || r.payload == *payload);
    });
}

// Time.

void HeadlessBattle::frame(double seconds) {
    // Battle time moves first, so whatever the tweens, the sounds and the states report in this
    // frame carries the time at its end. Clock and tweener advance by the same amount before the
    // states update.
    _time += seconds;
    _clock->advanceMs(seconds * 1000);
    platform::Tweener::instance().advanceTime(seconds);
    platform::audio::AudioSystem::pump();
    if (_manager) {
        _manager->update();
        _manager->paint();
    }
    // The state's name is read once the frame is over, so a state entered and left within one
    // update is not recorded here.
    noteState();
}

// Jumps straight to the next scheduled tween or timer instead of idling through empty frames,
// unless frame by frame was asked for. Returns false when nothing was scheduled beforehand; one
// frame still passes.
bool HeadlessBattle::step() {
    auto& tweener = platform::Tweener::instance();
    const auto due = tweener.nextDueTime();
    // A hair past the due time, so that a sum of steps never stops just short of it.
    frame(due && !_frameByFrame ? std::max(FRAME, *due - tweener.now() + 1e-9) : FRAME);
    return due.has_value();
}

// The condition is tested before the first frame and again after the last one. It can succeed
// without any time passing, and a condition met just as the time runs out still counts.
bool HeadlessBattle::runUntil(const std::function<bool()>& done, double seconds) {
    const double end = _time + seconds;
    while (!done()) {
        if (_time >= end) return false;
        auto& tweener = platform::Tweener::instance();
        const auto due = tweener.nextDueTime();
        double dt = due && !_frameByFrame ? std::max(FRAME, *due - tweener.now() + 1e-9) : FRAME;
        // The jump is cut at the limit, but never below one frame. With 0.2 s left and the next
        // tween due in 0.5 s, the frame lasts 0.2 s, provided FRAME is shorter than that.
        frame(std::min(dt, std::max(FRAME, end - _time)));
    }
    return true;
}

void HeadlessBattle::runFor(double seconds) {
    const double end = _time + seconds;
    // The limit is one frame longer than the wait, so the condition ends the run and not the
    // limit. The small tolerance absorbs rounding in the summed time. The run may overshoot the
    // requested time by up to about a frame.
    runUntil([&] { return _time >= end - 1e-9; }, seconds + FRAME);
}

void HeadlessBattle::noteState() {
    const std::string name = currentStateName();
    // Only changes are recorded, so a state that lasts many frames gives one record.
    if (name == _lastState) return;
    _lastState = name;
    record(STATE, name);
}

// Input.

void HeadlessBattle::tap(const platform::Point& stagePoint) {
    // The observer hears of the tap before the stage does. Press and release follow each other
    // with no battle time between them, so callers run a frame afterwards to let the states react.
    if (_onTap) _onTap(stagePoint);
    _touches->began(0, stagePoint);
    _touches->ended(0, stagePoint);
}

void HeadlessBattle::hover(const platform::Point& stagePoint) {
    _touches->hover(stagePoint);
}

// The moves start one step away from the press and end exactly on the target: 4 steps from x 0 to
// x 100 pass 25, 50, 75 and 100. With zero steps there is only the press and the release.
void HeadlessBattle::drag(const platform::Point& from, const platform::Point& to, int steps) {
    _touches->began(0, from);
    for (int i = 1; i <= steps; ++i) {
        const double k = static_cast<double>(i) / steps;
        _touches->moved(0, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    }
    _touches->ended(0, to);
}

// Valid only for the current camera position; after a pan it must be asked for again. Without a
// battle the cell's map point comes back unchanged.
platform::Point HeadlessBattle::screenPoint(const graph::Center& cell) const {
    auto* b = battle();
    return b ? b->get_levelMap()->localToGlobal(cell.point) : cell.point;
}

// Returns whether a tap on the cell would reach the map's touch layer. It may let battle time pass
// for the camera's glide, so units and substates can have changed on return.
bool HeadlessBattle::showCell(graph::Center* cell) {
    auto* b = battle();
    if (!b || !cell) return false;
    const platform::Point p = screenPoint(*cell);
    // Cells near the border are scrolled in even if they could be hit already: a point at (400,
    // 430) lies below the limit of 400 and starts a pan.
    const bool nearEdge = p.x < 60 || p.y < 60 || p.x > 740 || p.y > 400;
    if (!nearEdge && _stage->hitTestStage(p).get() == b->get_touchLayer().get()) return true;
    // As a player scrolls the map: the camera glides, and no cell is clicked on the way.
    if (_onPan) _onPan(cell->point);
    b->get_panController()->goTo(cell->point);
    runFor(map::PanController::GLIDE_SECONDS + FRAME);
    // Tested again after the glide, as something may still cover the cell, or the camera could not
    // bring it clear.
    return _stage->hitTestStage(screenPoint(*cell)).get() == b->get_touchLayer().get();
}

// The tap is made even when the cell was not reached, and then goes to whatever lies on top; the
// result tells the caller which case it was. A null cell is not tapped and gives false.
bool HeadlessBattle::tapCell(graph::Center* cell) {
    const bool reached = showCell(cell);
    if (cell) tap(screenPoint(*cell));
    return reached;
}

// Looks for the control only in the current state's layout and taps its centre: bounds at 100, 20
// with size 40 by 10 give the point 120, 25. True means that the tap was sent to the control, not
// that the control acted on it.
bool HeadlessBattle::trigger(const std::string& controlName) {
    auto* layout = dynamic_cast<zentho::states::base::LayoutState*>(_manager->currentState().get());
    auto control = layout ? layout->findChild(controlName) : nullptr;
    if (!control) return false;
    const auto bounds = control->getBounds(_stage);
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // A control that is covered at its centre is not tapped, so the caller can try again, as
    // playTurn() does while a panel slides in.
    if (!isInside(_stage->hitTestStage(centre).get(), control.get())) return false;
    tap(centre);
    return true;
}

// The tap needs only to land somewhere in the list; whether it chose the right row is read from
// the selected index afterwards. A row without a renderer gives false and no tap.
bool HeadlessBattle::chooseListItem(const std::string& listName, int index) {
    auto* layout = dynamic_cast<zentho::states::base::LayoutState*>(_manager->currentState().get());
    auto list = layout ? std::dynamic_pointer_cast<platform::List>(layout->findChild(listName)) : nullptr;
    auto row = list ? list->rendererAt(index) : nullptr;
    if (!row) return false;
    const auto bounds = row->getBounds(_stage);
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    if (!isInside(_stage->hitTestStage(centre).get(), list.get())) return false;
    tap(centre);
    return list->selectedIndex() == index;
}

// Looking at the battle.

StateGame* HeadlessBattle::battle() const {
    // The pointer does not keep the battle alive. It is null once the state is gone, which is why
    // loops that run frames ask again.
    return _battle.lock().get();
}

std::string HeadlessBattle::currentStateName() const {
    return _manager && _manager->currentState() ? _manager->currentState()->get_name() : std::string();
}

std::string HeadlessBattle::subStateName() const {
    auto* b = battle();
    return b && b->get_subState() ? b->get_subState()->name() : std::string();
}

HeadlessBattle::Member* HeadlessBattle::member(const std::string& id) const {
    return FactionsManager::get_instance().getMemberByName(id);
}

// A player's turn.

bool HeadlessBattle::waitForSubState(const std::vector<std::string>& names, double seconds) {
    // A win also ends the wait and gives true, so true does not prove that one of the substates
    // was reached. Callers check won() or the substate again before they act.
    return runUntil(
        [&] { return won() || std::find(names.begin(), names.end(), subStateName()) != names.end(); },
        seconds);
}

HeadlessBattle::Unit* HeadlessBattle::nearestEnemy(const Unit& unit) const {
    auto* b = battle();
    const graph::Center* from = unit.get_positionNode();
    if (!b || !from) return nullptr;
    auto& factions = FactionsManager::get_instance();
    Unit* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (const auto& other : b->get_tacticBattleModel()->get_allUnits()) {
        // Dead units may still be in the model's list and are skipped, as are units without a
        // cell. Of two enemies equally near, the first in the list is taken.
        if (other->isDead() || !other->get_positionNode()) continue;
        if (!factions.areEnemies(unit.get_owner().value_or(""), other->get_owner().value_or(""))) continue;
        const double d = distance(*from, *other->get_positionNode());
        if (d < bestDistance) bestDistance = d, best = other.get();
    }
    return best;
}

// Places up to the given number of units through the interface and returns how many were
// confirmed. Each pass either deploys a unit or adds a cell to the refused ones, so the loop ends
// even if every cell turns units away.
int HeadlessBattle::deployUnits(int units) {
    auto* b = battle();
    if (!b || !waitForSubState({"StateGame_DeployMode"})) return 0;
    // The first-turn tour ends before the player starts placing units.
    runUntil([&] { return b->pendingTimers() == 0; }, 10);
    bool shown = false;
    Member* me = b->currentMember();
    auto& factory = mapElements::units::UnitFactory::get_instance();
    int deployed = 0;
    std::vector<graph::Center*> refused;
    while (deployed < units && me && me->tacticalInfo && me->tacticalInfo->get_canDeployUnits() && !won()) {
        const std::string kind = me->tacticalInfo->deployableUnits.begin()->first;
        const auto* prototype = factory.getPrototypeFor(kind);
        // The free cell of an own zone nearest an enemy's building or unit, else the first one.
        graph::Center* best = nullptr;
        double bestDistance = std::numeric_limits<double>::max();
        for (auto* cell : b->get_levelMap()->get_map()->centers) {
            if (cell->content || cell->building || !cell->deployZone || !me->canDeployIn(*cell->deployZone))
                continue;
            if (!prototype || !prototype->canDeployIn(cell)) continue;
            if (std::find(refused.begin(), refused.end(), cell) != refused.end()) continue;
            // Starts below bestDistance, so on a map without a building of another owner the first
            // free cell is still chosen. Later cells with the same value do not replace it.
            // Buildings without an owner count as targets too.
            double d = std::numeric_limits<double>::max() / 2;
            for (const auto& building : b->get_tacticBattleModel()->get_allBuildings())
                if (building->get_positionNode() &&
                    building->get_owner() != std::optional<std::string>(me->id))
                    d = std::min(d, distance(*cell, *building->get_positionNode()));
            if (d < bestDistance) bestDistance = d, best = cell;
        }
        if (!best) break;
        // The tour may end away from the zone: a player scrolls to it first.
        if (!shown && _onMoment) {
            showCell(best);
            frame();
            _onMoment("deploy");
        }
        shown = true;
        if (!deployOn(best)) {
            // Without this the same cell would be the nearest again in the next pass.
            refused.push_back(best);
            continue;
        }
        ++deployed;
    }
    trigger("DeployModeButton");
    frame();
    return deployed;
}

// Goes through the deploy dialog: tap the cell, let the dialog fade in, choose the first row and
// confirm. If a row cannot be chosen or confirmed, it cancels, so that the battle does not stay
// behind the open dialog.
bool HeadlessBattle::deployOn(graph::Center* cell) {
    tapCell(cell);
    frame();
    if (currentStateName() != "StateDeployUnit") return false;
    runFor(zentho::states::base::LayoutState::FADE_SECONDS);
    const bool chosen = chooseListItem("AvailableUnitsContainer", 0);
    const bool confirmed = chosen && trigger("OkButton");
    if (!confirmed) trigger("CancelButton");
    runUntil([&] { return currentStateName() == "StateGame"; }, 5);
    return confirmed;
}

// Puts a unit on the map without dialog or deploy phase. The deploy rules are not consulted, so
// the caller picks a suitable cell. Owner and cell are set before the event goes out, because its
// listeners read them from the unit. The overlay holds the unit after the return.
HeadlessBattle::Unit* HeadlessBattle::placeUnit(const std::string& memberId, const std::string& kind,
                                                graph::Center* cell) {
    auto* b = battle();
    auto unit = mapElements::units::UnitFactory::get_instance().createUnitById(kind);
    if (!b || !unit || !cell) return nullptr;
    unit->set_owner(memberId);
    unit->set_positionNode(cell);
    b->get_unitOverlay()->addChild(unit);
    UnitEvent added(UnitEvent::EVENT_ADD_UNIT, unit.get());
    events::MainEventDispatcher::get_instance().dispatchEvent(added);
    b->get_unitOverlay()->depthSort();
    return unit.get();
}

graph::Center* HeadlessBattle::cellAt(int column, int row) const {
    auto* b = battle();
    const auto* tiled = b ? b->get_levelMap()->get_map() : nullptr;
    return tiled
               ? tiled->getCenterForOffsetCoordinate({static_cast<double>(column), static_cast<double>(row)})
               : nullptr;
}

// Both steps end the turn, so the member neither deploys, moves nor strikes.
HeadlessBattle::Script HeadlessBattle::passive() {
    auto end = [](ai::tactic::ScriptedDirector& director) { director.endTurn(); };
    return {end, end};
}

void HeadlessBattle::playTurn() {
    auto* b = battle();
    if (!b) return;
    // The selected substates count as ready because actWithUnit() can return with its unit still
    // selected.
    const std::vector<std::string> ready = {"StateGame_StartTurn", "StateGame_Idle",
                                            "StateGame_UnitSelectedToMove", "StateGame_UnitSelectedToAttack"};
    if (!waitForSubState(ready)) return;
    Member* me = b->currentMember();
    if (!me || me->cpuControlled || !me->tacticalInfo) return;
    // Units can die and leave the member's list while others act. The shared pointers keep them
    // alive, so that isDead() can still be asked further down.
    std::vector<std::shared_ptr<platform::DisplayObject>> held;
    for (auto* unit : me->tacticalInfo->get_units())
        held.push_back(unit->shared_from_this());
    for (const auto& object : held) {
        if (won()) return;
        auto& unit = static_cast<Unit&>(*object);
        if (unit.isDead() || !unit.get_positionNode() || !unit.canBeSelected()) continue;
        actWithUnit(unit);
    }
    if (!won()) {
        // The end-turn press below is used as the condition of a wait: it is retried after each
        // frame until the button can be hit, and the first successful tap ends the wait, so it is
        // pressed once.
        waitForSubState(ready);
        // The button panel may still be sliding in.
        runUntil([&] { return trigger("EndTurnButton"); }, 3);
        frame();
    }
}

// Lets the computer sides play until a human member is due, plays that turn and repeats. Returns
// true only for a win; running out of turns or time, or losing the battle state, leaves a watchdog
// record with the turn and time reached.
bool HeadlessBattle::playUntilWon(int turns, double seconds,
                                  const std::function<void(int turn)>& atHumanTurn) {
    const double end = _time + seconds;
    auto& manager = turns::TurnManager::get_instance();
    // The turn limit is reached when the counter shows the number itself: with 150 turns the run
    // stops as soon as turn 150 is current.
    const auto overdue = [&] { return manager.get_currentTurn() >= turns || _time >= end; };
    while (!won() && battle() && !overdue()) {
        runUntil([&] { return won() || overdue() || !battle() || !battle()->currentIsComputer(); },
                 end - _time);
        // The wait can end for four reasons, and only a human's turn may go on to the callback and
        // playTurn().
        if (won() || !battle() || overdue()) break;
        if (atHumanTurn) atHumanTurn(manager.get_currentTurn());
        playTurn();
    }
    // Asked before the limits, so a win that falls together with the last turn or second is still
    // a win.
    if (won()) return true;
    const std::string why =
        "turn " + std::to_string(manager.get_currentTurn()) + " at " + platform::formatNumber(_time) + " s";
    platform::trace("HeadlessBattle: no winner by " + why);
    record(WATCHDOG, why);
    return false;
}

// Considers only the buildings that the member's capture objectives name, not every foreign
// building on the map. Null means nothing to capture, or a unit that cannot; actWithUnit() then
// turns to the enemies.
graph::Center* HeadlessBattle::nearestToCapture(const Unit& unit) const {
    auto* me = member(unit.get_owner().value_or(""));
    const graph::Center* from = unit.get_positionNode();
    if (!me || !me->tacticalInfo || !from || !unit.canCaptureBuildings()) return nullptr;
    graph::Center* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (const auto& objective : me->tacticalInfo->get_objectives()) {
        auto* capture = dynamic_cast<const tacticBattle::objectives::BuildingObjective*>(objective.get());
        if (!capture || capture->type != tacticBattle::objectives::ObjectiveType::CAPTURE) continue;
        auto* building = capture->get_targetBuilding();
        auto* cell = building->get_positionNode();
        // An enemy unit on the building does not rule it out as a goal; only a friend does, below.
        if (!cell || building->get_owner() == unit.get_owner()) continue;
        // A friend already stands on it: it is taken at that friend's turn.
        if (cell->content && cell->content != &unit &&
            !FactionsManager::get_instance().areEnemies(me->id, cell->content->get_owner().value_or("")))
            continue;
        if (const double d = distance(*from, *cell); d < bestDistance) bestDistance = d, best = cell;
    }
    return best;
}

// Plays one unit through the same taps a player makes: choose a goal, select, move or stay, then
// strike the weakest target. After each tap the substate is read again, as the battle may have
// answered differently than expected.
void HeadlessBattle::actWithUnit(Unit& unit) {
    auto* b = battle();
    auto& factions = FactionsManager::get_instance();
    // Worked out afresh at each call, since the range depends on where the unit stands and the
    // enemies may have changed.
    const auto enemyInReach = [&] {
        const auto reach = b->get_levelMap()->getAttackRange(unit);
        return std::any_of(reach.begin(), reach.end(), [&](const graph::Center* c) {
            return c->content &&
                   factions.areEnemies(unit.get_owner().value_or(""), c->content->get_owner().value_or(""));
        });
    };
    // A building to capture comes first; the enemies are struck on the way.
    graph::Center* goal = nearestToCapture(unit);
    const bool capturing = goal != nullptr;
    if (!goal) {
        Unit* enemy = nearestEnemy(unit);
        goal = enemy ? enemy->get_positionNode() : nullptr;
    }
    // With no enemy on the field, a building that is not the player's yet: capturing wins too.
    if (!goal && unit.canCaptureBuildings()) {
        double nearest = std::numeric_limits<double>::max();
        for (const auto& building : b->get_tacticBattleModel()->get_allBuildings()) {
            auto* cell = building->get_positionNode();
            if (!cell || building->get_owner() == unit.get_owner() ||
                (cell->content && cell->content != &unit))
                continue;
            if (const double d = distance(*unit.get_positionNode(), *cell); d < nearest)
                nearest = d, goal = cell;
        }
    }
    const bool arrived = goal == unit.get_positionNode();
    // A unit already on its goal stays unselected unless it has someone to strike, so a captured
    // building is not left.
    if (!goal || (arrived && !enemyInReach())) return;
    // A selected unit is not tapped again, because a tap on its own cell means staying there and
    // going over to the attack, as used further down.
    if (b->get__selectedUnit() != &unit) {
        tapCell(unit.get_positionNode());
        frame();
    }
    if (subStateName() == "StateGame_UnitSelectedToMove") {
        graph::Center* best = nullptr;
        // Towards a building the unit walks even with an enemy in reach, and strikes from there.
        const bool strikeHere = arrived || (!capturing && enemyInReach());
        if (!strikeHere) {
            // Starts from the present distance, so the unit moves only if that brings it strictly
            // nearer. From distance 4 it takes a cell at 3; with only cells at 4 or more it stays,
            // and strikes if an enemy is in reach.
            double bestDistance = distance(*unit.get_positionNode(), *goal);
            for (auto* cell : b->get_levelMap()->getMovementRange(unit)) {
                const double d = distance(*cell, *goal);
                if (d < bestDistance) bestDistance = d, best = cell;
            }
        }
        if (best) {
            // The mouse rests over the destination, which shows the path, then taps it.
            showCell(best);
            hover(screenPoint(*best));
            if (_onMoment) {
                frame();
                _onMoment("range");
            }
            // The pan and the extra frame let time pass, so the substate is checked again before
            // the tap that commits the move.
            if (subStateName() == "StateGame_UnitSelectedToMove") tapCell(best);
            waitForSubState({"StateGame_UnitSelectedToAttack", "StateGame_Idle"});
        } else if (enemyInReach()) {
            tapCell(unit.get_positionNode());
        } else {
            return;
        }
        frame();
    }
    if (subStateName() == "StateGame_UnitSelectedToAttack" && unit.canAttack()) {
        Unit* target = nullptr;
        // The target with the least health is struck; among equals the first one listed is kept.
        for (auto* candidate : unit.getPossibleTargets())
            if (!target || candidate->get_health() < target->get_health()) target = candidate;
        if (target) {
            tapCell(target->get_positionNode());
            if (runUntil([&] { return subStateName() == "StateGame_UnitAttacking"; }, 5) && _onMoment) {
                runFor(0.3);
                _onMoment("attack");
            }
        }
    }
    // The strike has to play out before the next unit is tapped. The wait gives up after 10 s and
    // the caller carries on either way.
    waitForSubState({"StateGame_Idle"}, 10);
}

// Script for a computer member that fills its deploy zones up to the given number of units and
// then never moves: each unit only strikes what is in its attack range.
HeadlessBattle::Script HeadlessBattle::holdAndStrike(int units) {
    struct Plan {
        std::vector<graph::Center*> targets;
        std::vector<const Unit*> handled; // this turn
    };
    // Shared by both steps, so what one notes the other sees. The plan belongs to one call of this
    // method; two members given the same script would mix their targets and units.
    auto plan = std::make_shared<Plan>();
    // Takes one small step per call. For a single unit with an enemy in range, the first call
    // selects it, the second clicks the target and the third ends the turn. A unit without a
    // target needs only the first of these.
    auto act = [plan](ai::tactic::ScriptedDirector& director) {
        Member* me = director.get_owner();
        auto* model = director.model();
        if (!me || !me->tacticalInfo || !model) return;
        // A target chosen at the last unit's selection is struck at the unlock that follows it.
        if (!plan->targets.empty()) {
            graph::Center* target = plan->targets.back();
            // Cleared before the click, so the next call moves on to another unit instead of
            // striking the same cell again.
            plan->targets.clear();
            director.click(target);
            return;
        }
        auto& factions = FactionsManager::get_instance();
        for (auto* unit : me->tacticalInfo->get_units()) {
            // Each unit once: one that died in its strike still counts as selectable until it is gone.
            if (!unit->canBeSelected() || unit->isDead() || !unit->get_positionNode()) continue;
            if (std::find(plan->handled.begin(), plan->handled.end(), unit) != plan->handled.end()) continue;
            plan->handled.push_back(unit);
            graph::Center* cell = unit->get_positionNode();
            graph::Center* target = nullptr;
            // The search does not stop at the first hit, so the last hostile cell in the range
            // becomes the target.
            for (auto* c : model->get_levelMap()->getAttackRange(*unit))
                if (c->content && factions.areEnemies(me->id, c->content->get_owner().value_or("")))
                    target = c;
            if (target) plan->targets.push_back(target);
            // Selected, then the attack selection; it unlocks again after 0.7 s or at idle.
            director.click(cell);
            director.click(cell);
            return;
        }
        director.endTurn();
    };
    // Opens the turn: forgets the last turn's plan, deploys, then takes the first step itself, so
    // the turn does not stall when there was nothing to deploy.
    auto startTurn = [units, act, plan](ai::tactic::ScriptedDirector& director) {
        plan->handled.clear();
        plan->targets.clear();
        Member* me = director.get_owner();
        auto* model = director.model();
        auto* layer = director.unitOverlay();
        if (me && me->tacticalInfo && model && layer) {
            auto& factory = mapElements::units::UnitFactory::get_instance();
            auto& info = *me->tacticalInfo;
            for (auto* cell : model->get_levelMap()->get_map()->centers) {
                // The limit counts all units the member has on the field, not those placed this
                // turn. With a limit of 3 and one unit lost, the next turn places one more if the
                // stock allows.
                if (static_cast<int>(info.get_units().size()) >= units || !info.get_canDeployUnits()) break;
                if (cell->content || cell->building || !cell->deployZone ||
                    !me->canDeployIn(*cell->deployZone))
                    continue;
                auto unit = factory.createUnitById(info.deployableUnits.begin()->first);
                // The new unit is simply let go if the cell does not take its kind. It is not yet
                // on the overlay and no event was sent, so the search goes on with the next cell.
                if (!unit || !unit->canDeployIn(cell)) continue;
                unit->set_positionNode(cell);
                unit->set_owner(me->id);
                layer->addChild(unit);
                // Sent only once the unit has its cell, its owner and its place on the overlay, so
                // listeners find it complete.
                UnitEvent deployed(UnitEvent::EVENT_DEPLOY_UNIT, unit.get());
                events::MainEventDispatcher::get_instance().dispatchEvent(deployed);
            }
            layer->depthSort();
        }
        act(director);
    };
    // The order is fixed: the first entry opens the turn and the second serves the calls after it.
    return {startTurn, act};
}

} // namespace currentGame::states
