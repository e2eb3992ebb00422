/*
 * Runs the campaign one member per update and settles the attacks announced on the event bus. An
 * attack reaches onAttack, which halts the player's timer and the computer members' directors,
 * then queues a delayed call that either simulates the battle or opens the defence through the
 * installed map screen. The change between this state and the map is steered by _firstUpdate,
 * _returnToMap and _mapCurrent, which update and show set between them. Delayed calls and bus
 * subscriptions point back at this object, so both are kept in members and cancelled when it goes.
 */
#include "currentGame/states/StateStrategicBackground.h"

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/ProvinceConqueredEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEndedEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/PlayerEvent.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"
#include "currentGame/factions/iterator/FactionMemberEndlessIterator.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/notifications/CampaignNotifications.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <algorithm>
#include <cmath>

namespace currentGame::states {

using ai::strategic::AIDirector;
using factions::FactionsManager;
using gamestate::GameState;

namespace {

// A static inside the function is built at the first call, so setMapScreen can be used at any
// time, even before the first campaign state exists.
StateStrategicBackground::MapScreen& mapScreen() {
    static StateStrategicBackground::MapScreen screen;
    return screen;
}

std::shared_ptr<GameState> record() {
    return zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<GameState>();
}

events::MainEventDispatcher& bus() {
    return events::MainEventDispatcher::get_instance();
}

// Gives a draw in [0, 1), the range drawBetween counts on.
double uniform() {
    return platform::Services::random().next();
}

// Null stands for a missing member as well as for a member without strategic info, so callers need
// a single test.
zentho::utils::ActionTimerComponent* organisationTimer(factions::FactionMember* member) {
    return member && member->strategicInfo ? &member->strategicInfo->get_actionTimer() : nullptr;
}

} // namespace

void StateStrategicBackground::setMapScreen(MapScreen screen) {
    mapScreen() = std::move(screen);
}

StateStrategicBackground::StateStrategicBackground(Member* player, scenarios::Scenario* scenario,
                                                   bool showSummary)
    : _player(player), _scenario(scenario), _showSummary(showSummary),
      _membersIterator(std::make_unique<factions::FactionMemberEndlessIterator>()) {
    if (auto game = record()) {
        game->battleInProgress.reset();
        game->invadingFromScenario.reset();
    }
}

// The queued calls capture this. One that outlived the object would run on freed memory, and
// destroy may not have been called before.
StateStrategicBackground::~StateStrategicBackground() {
    for (auto& call : _delayedCalls)
        call.cancel();
}

// The filter lets callers follow strategicInfo and aiDirector of the returned members without
// testing them again.
std::vector<factions::FactionMember*> StateStrategicBackground::computerMembers() const {
    std::vector<Member*> members;
    for (auto* member : FactionsManager::get_instance().getAllMembers())
        if (member->cpuControlled && member->strategicInfo && member->strategicInfo->aiDirector)
            members.push_back(member);
    return members;
}

void StateStrategicBackground::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    State::init(std::move(container));
    using events::PlayerEvent;
    // The attack listeners are added before the first director starts, so that an attack announced
    // during start() is heard.
    _bus +=
        bus().addEventListener(AIDirector::EVENT_STRATEGIC_ATTACK, this, &StateStrategicBackground::onAttack);
    _bus += bus().addEventListener(AIDirector::EVENT_INMINENT_ATTACK, this,
                                   &StateStrategicBackground::onIgnoredAttackEvent);
    _bus += bus().addEventListener(AIDirector::EVENT_ATTACK_RESULTS, this,
                                   &StateStrategicBackground::onIgnoredAttackEvent);
    for (auto* member : computerMembers())
        member->strategicInfo->aiDirector->start();
    _bus += bus().addEventListener(PlayerEvent::PAUSE_UI, this, &StateStrategicBackground::onPause);
    _bus += bus().addEventListener(PlayerEvent::RESUME_UI, this, &StateStrategicBackground::onResume);
    _continueUpdatingWhileInStack = true;
    startAll();
    resumeAll();
}

// At most one member's strategic info is updated per call, so the work of a frame does not grow
// with the number of members.
int StateStrategicBackground::update() {
    // Tested before everything else: a pending return to the map waits until the pause is over.
    if (_inPause || gameController::GameController::get_instance().get_paused()) return CONTINUE;
    if (_returnToMap) {
        // The map handed over to this state, which has no screen: give the map back. No member
        // advances in this call; the state manager updates this state beneath the map right after.
        _returnToMap = false;
        _mapCurrent = true;
        return SWITCH_WITH_PREVIOUS;
    }
    if (_firstUpdate) {
        // Cleared before the build, so a missing or failing map screen is tried and traced once
        // and the campaign then runs on.
        _firstUpdate = false;
        if (auto& screen = mapScreen(); screen.build) {
            set_nextState(screen.build(_player, _scenario, _showSummary));
            // build may return null; the code then falls through to the trace below, and
            // isMapCurrent stays false.
            if (_nextState) {
                _mapCurrent = true;
                return NEXT;
            }
        }
        // Without a map screen the campaign simply runs on as the current state.
        platform::trace("StateStrategicBackground: no campaign map screen; the campaign runs without one");
    }
    // The iterator is gone after destroy, hence the test.
    if (auto* member = _membersIterator ? _membersIterator->next() : nullptr)
        if (member->strategicInfo) member->strategicInfo->update();
    if (!_finished && _player && FactionsManager::get_instance().isCPUDestroyed()) {
        // Latched before the event goes out, so the victory is announced once although the
        // condition stays true in later updates.
        _finished = true;
        factions::events::FactionMemberEvent won(
            factions::events::FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES, _player);
        bus().dispatchEvent(won);
    }
    return CONTINUE;
}

void StateStrategicBackground::show() {
    State::show();
    // Shown again after the map was opened: the map switched to this state.
    if (!_firstUpdate && _nextState) {
        // From here until the switch back, isMapCurrent is false, so a defence that falls due in
        // between is dropped and not opened on a map that is not current.
        _mapCurrent = false;
        _returnToMap = true;
    }
}

// The player's timer is started with the number of provinces held: four provinces pass 4.0.
// Computer members are started through their directors.
void StateStrategicBackground::startAll() {
    if (auto* timer = organisationTimer(_player))
        timer->start(static_cast<double>(_player->strategicInfo->get_provinces().size()));
    for (auto* member : computerMembers())
        member->strategicInfo->aiDirector->start();
}

// Counterpart of startAll, over the same player timer and the same directors. Whoever calls it has
// to see to it that startAll or resumeAll follows, or the campaign stands still.
void StateStrategicBackground::stopAll() {
    if (auto* timer = organisationTimer(_player)) timer->stop();
    for (auto* member : computerMembers())
        member->strategicInfo->aiDirector->stop();
}

void StateStrategicBackground::resumeAll() {
    if (auto* timer = organisationTimer(_player)) timer->resume(true);
    for (auto* member : computerMembers())
        member->strategicInfo->aiDirector->resume();
}

void StateStrategicBackground::onPause(platform::Event&) {
    // Stopping the timers is not enough: beneath the map this state would still receive updates
    // and advance members.
    _continueUpdatingWhileInStack = false;
    stopAll();
}

void StateStrategicBackground::onResume(platform::Event&) {
    _continueUpdatingWhileInStack = true;
    startAll();
}

void StateStrategicBackground::allowPlayerAttacks() {
    if (_player && _player->strategicInfo) _player->strategicInfo->set_canAttack(true);
}

// Takes back what onAttack did before it knew the battle could not be opened: the stop of the
// campaign and the ban on the player's attacks. Leaving out either half would block the campaign
// or the player.
void StateStrategicBackground::dropAttackOnPlayer(const std::string& why) {
    platform::trace("StateStrategicBackground: " + why + "; the attack on the player is dropped");
    startAll();
    allowPlayerAttacks();
}

// Checks the attack, bans the player's attacks, stops the campaign and then picks a route by who
// controls the two sides. The checks come before the stop, so a rejected event has nothing to
// undo.
void StateStrategicBackground::onAttack(platform::Event& event) {
    auto* attack = dynamic_cast<ai::strategic::StrategicAttackEvent*>(&event);
    if (!attack) return;
    Member* attacker = attack->attacker;
    Member* defender = attack->defender;
    const std::string province = attack->provinceId;
    // An attack without two sides (a province that had no holder) or on a province the scenario
    // lacks has nothing to settle: nothing is stopped, the campaign goes on.
    if (!attacker || !defender || !attacker->strategicInfo || !defender->strategicInfo ||
        !provinces::ProvincesManager::get_instance().getProvinceById(province)) {
        platform::trace("StateStrategicBackground: the attack on province \"" + province +
                        "\" has no attacker, no defender or no such province; it is ignored");
        return;
    }
    if (_player && _player->strategicInfo) _player->strategicInfo->set_canAttack(false);
    stopAll();
    // Handles of finished calls are dropped here so that the list does not grow with the attacks;
    // active ones stay, for destroy has to be able to cancel them.
    std::erase_if(_delayedCalls, [](const platform::TweenHandle& call) { return !call.active(); });
    if (attacker->cpuControlled && defender->cpuControlled) {
        media::MediaPlayer::get_instance().play("SND_STRATEGIC_COMBAT");
        // The call runs 3 s later, when the event may be gone. It therefore holds its own copy of
        // the province id, and the two members must still exist by then.
        _delayedCalls.push_back(platform::Tweener::instance().delayedCall(
            SIMULATED_BATTLE_DELAY, [this, attacker, defender, province] {
                // The simulated battle resumes the campaign itself, so what is left to do after it
                // is to lift the ban on the player's attacks.
                processSimulatedBattle(attacker, defender, province);
                allowPlayerAttacks();
            }));
        return;
    }
    if (!attacker->cpuControlled) return; // only computer members attack on the campaign
    auto game = record();
    // With this setting on, the attack is given up after the campaign was already stopped, so the
    // start and the permission are given back here.
    if (game && game->get_settings().cheat_aiDontAttack) {
        startAll();
        allowPlayerAttacks();
        return;
    }
    if (!_nextState || !mapScreen().defend) {
        dropAttackOnPlayer("no campaign map screen to fight the defence of " + province + " in");
        return;
    }
    media::MediaPlayer::get_instance().play("SND_UNDER_ATTACK");
    // Held weakly, because the map can be destroyed during the 2 s delay and this call must not
    // keep it alive.
    std::weak_ptr<State> map = _nextState;
    _delayedCalls.push_back(platform::Tweener::instance().delayedCall(
        DEFENCE_BATTLE_DELAY, [this, map, attacker, defender, province] {
            auto target = map.lock();
            // The battle starts through the map screen's switch, which only a current map makes.
            if (!target || !isMapCurrent() || !mapScreen().defend) {
                dropAttackOnPlayer("the campaign map is not the current screen at the defence of " +
                                   province);
                return;
            }
            // The defender is passed twice, as the player of the battle and as its defending side.
            mapScreen().defend(*target, defender, attacker, defender, province);
            allowPlayerAttacks();
        }));
}

// The range is widened by almost half a unit at both ends before rounding, so that a and b are as
// likely as the values between them. For a = 1 and b = 2, r = 0.25 gives floor(1.50005) = 1 and r
// = 0.75 gives floor(2.49995) = 2. With b below a the result can still be a, so callers have to
// cap it.
int StateStrategicBackground::drawBetween(int a, int b, double r) {
    return static_cast<int>(std::floor(a - 0.4999 + (b - a + 0.9998) * r + 0.5));
}

// Draws units for both sides, scores the duel, removes the losses, applies the result and
// announces it, then sets the campaign going again. The early return has to resume as well, since
// onAttack stopped everything beforehand.
void StateStrategicBackground::processSimulatedBattle(Member* attacker, Member* defender,
                                                      const std::string& provinceId) {
    if (!attacker || !defender || !attacker->strategicInfo || !defender->strategicInfo) {
        platform::trace("StateStrategicBackground: the simulated battle for " + provinceId +
                        " lacks a side; it is not fought");
        resumeAll();
        return;
    }
    // The units are drawn once and used twice: they fight the duel, and the losses are taken from
    // the front of these same lists.
    const auto attackerUnits = attacker->getRandomAvailableUnits(SIMULATED_UNITS, true);
    const auto defenderUnits = defender->getRandomAvailableUnits(SIMULATED_UNITS, true);
    using factions::StrategicInfoUtils;
    const double attackerBonus =
        StrategicInfoUtils::getBattleBonus(attacker->strategicInfo->get_actionTimer().get_progress());
    const double defenderBonus =
        StrategicInfoUtils::getBattleBonus(defender->strategicInfo->get_actionTimer().get_progress());
    // A score of 0 goes to the attacker. When both lists are empty, the score of -1 leaves the
    // province with the defender.
    const auto score =
        StrategicInfoUtils::simulateBattleBetween(attackerUnits, defenderUnits, attackerBonus, defenderBonus);
    // The duel scores -1 when a side drew nobody; an undefended province still falls to an army.
    const bool attackerWon = score >= 0 || (defenderUnits.empty() && !attackerUnits.empty());
    const auto& winnerUnits = attackerWon ? attackerUnits : defenderUnits;
    const auto& loserUnits = attackerWon ? defenderUnits : attackerUnits;
    const int winnerLoss = drawBetween(1, std::min<int>(2, static_cast<int>(winnerUnits.size())), uniform());
    // The winner's loss is the lower bound, so a loser with enough units loses at least as many. A
    // winner's loss of 2 against six drawn units costs the loser 2 or 3.
    const int loserLoss =
        drawBetween(winnerLoss, std::min<int>(3, static_cast<int>(loserUnits.size())), uniform());
    auto removeLosses = [](Member* member, const std::vector<std::string>& drawn, int losses) {
        // The draw can exceed the list: a winner's loss of 2 against a single loser unit may yield
        // 2, which is cut to 1 here. An empty list loses nothing.
        const int count = std::min<int>(losses, static_cast<int>(drawn.size()));
        for (int i = 0; i < count; ++i)
            member->strategicInfo->removeUnit(drawn[static_cast<std::size_t>(i)]);
    };
    removeLosses(attackerWon ? attacker : defender, winnerUnits, winnerLoss);
    removeLosses(attackerWon ? defender : attacker, loserUnits, loserLoss);
    if (attackerWon) {
        // A rate of 10 and a draw of 0.5 pay 10 * (360 + 270) = 6300. A member without an idle
        // engine takes the province without loot.
        if (auto& engine = attacker->strategicInfo->idleEngine)
            engine->set_money(engine->get_money() + engine->globalNetIncomeRate * (360 + 540 * uniform()));
        // Ownership changes before the event goes out, because listeners such as the map look up
        // the new owner when they repaint.
        provinces::ProvincesManager::get_instance().assignProvince(attacker, provinceId);
        ai::strategic::ProvinceConqueredEvent conquered(provinceId);
        bus().dispatchEvent(conquered);
    } else {
        const auto* province = provinces::ProvincesManager::get_instance().getProvinceById(provinceId);
        events::TextMessageEvent message(defender, "Defended " + (province ? province->name : provinceId));
        bus().dispatchEvent(message);
    }
    // Sent for both outcomes, unlike the two events above, so that listeners can end what they
    // began when the attack was announced.
    ai::strategic::StrategicAttackEndedEvent ended(provinceId, attacker, defender,
                                                   attackerWon ? attacker : defender);
    bus().dispatchEvent(ended);
    restartDirector(attacker);
    restartDirector(defender);
    resumeAll();
}

// The member and its strategicInfo must not be null; processSimulatedBattle has tested both by
// then. A side without a director, such as a human one, is left alone.
void StateStrategicBackground::restartDirector(Member* member) {
    if (auto& director = member->strategicInfo->aiDirector) {
        director->stop();
        director->start();
    }
}

// Saves before the program is suspended. The strategic infos come first, so that the save of the
// game record that follows can take them in, and the reminders are scheduled last from the time
// still left.
void StateStrategicBackground::onDeactivate(platform::Event& event) {
    auto& factions = FactionsManager::get_instance();
    media::MediaPlayer::get_instance().pauseAll();
    factions.saveAllStrategicInfos();
    factions.sleepAllIdleEngines();
    zentho::gamestate::GameStateManager::get_instance().save();
    const auto* engine =
        _player && _player->strategicInfo ? _player->strategicInfo->idleEngine.get() : nullptr;
    const double trainingLeft = engine ? engine->getTrainingTimeLeft() : 0;
    auto game = record();
    // Without a record the time unit falls back to 1000 ms.
    const double timeUnitMs = game ? game->get_settings().getUpdateTimeUnit(false) : 1000;
    notifications::CampaignNotifications::scheduleOnSuspension(organisationTimer(_player), trainingLeft,
                                                               timeUnitMs);
    State::onDeactivate(event);
}

// Mirrors onDeactivate: the sound and the idle engines halted there are started again here.
void StateStrategicBackground::onActivate(platform::Event& event) {
    media::MediaPlayer::get_instance().resumeAll();
    FactionsManager::get_instance().wakeAllIdleEngines();
    State::onActivate(event);
}

// Saves while the members are still reachable, then cuts off whatever could call back into this
// state, and clears its pointers after that.
void StateStrategicBackground::destroy() {
    FactionsManager::get_instance().saveAllStrategicInfos();
    _bus.cancelAll();
    for (auto& call : _delayedCalls)
        call.cancel();
    _delayedCalls.clear();
    // The directors belong to the members and outlive this state, so they would run on if they
    // were not stopped here.
    for (auto* member : computerMembers())
        member->strategicInfo->aiDirector->stop();
    _player = nullptr;
    _membersIterator.reset();
    _scenario = nullptr;
    _nextState.reset();
    State::destroy();
}

} // namespace currentGame::states
