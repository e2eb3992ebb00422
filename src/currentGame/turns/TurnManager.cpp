/*
 * Runs a battle's turns over a ranked list of members and an index into it. After init has filled
 * the list, start plays the member at the index; endCurrentMemberTurn moves the index on, opens a
 * new round past the end of the list and starts the next member itself. A battle event at the
 * start of a turn may insert another member at the index, who then plays first. Victory and defeat
 * go out as events on the main dispatcher, and the stop flag keeps the next turn from starting.
 */
#include "currentGame/turns/TurnManager.h"

#include "currentGame/ai/tactic/behaviours/TacticEventsBehaviour.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "platform/Services.h"
#include "platform/Trace.h"

#include <algorithm>
#include <cmath>

namespace currentGame::turns {

using ai::tactic::behaviours::TacticEventsBehaviour;
using factions::events::FactionMemberEvent;
using types::TacticEventType;
using ui::events::GameUIEvent;
using ui::events::GameUIMessageEvent;

namespace {
std::unique_ptr<TurnManager> instance;

void send(platform::Event& event) {
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
}

// 0 for ids containing "player", 1 for other human members, 2 for computer members.
int rank(const factions::FactionMember& m) {
    // Tested before cpuControlled, so a computer member whose id contains "player" still ranks 0.
    if (m.id.find("player") != std::string::npos) return 0;
    return m.cpuControlled ? 2 : 1;
}
} // namespace

TurnManager& TurnManager::get_instance() {
    if (!instance) instance = std::make_unique<TurnManager>();
    return *instance;
}

// References handed out by get_instance dangle after this. The destructor also withdraws the
// battle facts if they still point here.
void TurnManager::reset() {
    instance.reset();
}

// The play time counts from here, not from init or start, and resetInstance leaves it running.
TurnManager::TurnManager() : _startTime(platform::Services::clock().programMs()) {}

TurnManager::~TurnManager() {
    // Another provider may have been installed since; it must stay in place.
    if (tacticBattle::TacticBattleFacts::current() == this) tacticBattle::TacticBattleFacts::install(nullptr);
}

// A null on either side gives 0. The ids come first, so cpuControlled settles the order just when
// neither id contains "player".
int TurnManager::memberSort(const FactionMember* a, const FactionMember* b) {
    if (!a || !b) return 0;
    if (a->id.find("player") != std::string::npos) return -1;
    if (b->id.find("player") != std::string::npos) return 1;
    if (a->cpuControlled == b->cpuControlled) return 0;
    return a->cpuControlled ? 1 : -1;
}

void TurnManager::setCurrentTurn(int turn, bool banner) {
    _currentTurn = turn;
    if (!banner) return;
    // The counter starts at 0 and the banner at 1: two rounds after init the counter is 2 and the
    // banner says 3.
    GameUIEvent event(GameUIEvent::SHOW_TURN_MESSAGE, std::nullopt, false, _currentTurn + 1);
    send(event);
}

void TurnManager::init(const std::string& provinceId, MemberInitializer memberInitializer) {
    _currentMemberTurnIndex = 0;
    // Installed before the members are set up, so while an initializer runs, the facts already
    // answer with round 0 and the members added so far.
    tacticBattle::TacticBattleFacts::install(this);
    setCurrentTurn(0, true);
    _eventBehaviours.clear();
    _provinceId = provinceId;
    _memberInitializer = std::move(memberInitializer);
    _members.clear();
    for (auto* member : factions::FactionsManager::get_instance().getAllMembers()) {
        // Members left out here get no turn and no event chooser, yet one with tactical info can
        // still join later through a battle event.
        if (!member->tacticalInfo || !member->tacticalInfo->isPlaying) continue;
        _members.push_back(member);
        _eventBehaviours[member->id] = std::make_unique<TacticEventsBehaviour>(*member, provinceId);
        // Runs in the order of the factions, before the sort below, so an initializer can't rely
        // on the order of play.
        if (_memberInitializer) _memberInitializer(*member, false);
    }
    // Ranked so, members of equal rank keep the order of the factions.
    std::stable_sort(_members.begin(), _members.end(),
                     [](const FactionMember* a, const FactionMember* b) { return rank(*a) < rank(*b); });
}

void TurnManager::start() {
    // Cleared first: if the opening member can't act, its turn is ended from within the call
    // below, and a raised flag would halt the battle there.
    _stopped = false;
    startCurrentMemberTurn();
}

TurnManager::FactionMember* TurnManager::get_currentMember() const {
    // Also covers an empty list, where index 0 is already out of range. Callers take null as
    // nothing to do.
    if (_currentMemberTurnIndex < 0 || _currentMemberTurnIndex >= static_cast<int>(_members.size()))
        return nullptr;
    return _members[static_cast<std::size_t>(_currentMemberTurnIndex)];
}

bool TurnManager::isPlaying(const FactionMember* member) const {
    return std::find(_members.begin(), _members.end(), member) != _members.end();
}

TurnManager::FactionMember* TurnManager::joinAtCurrentIndex(FactionMember& member, const char* message) {
    // The index stays put and now points at the newcomer. With A, B, C and index 1, inserting R
    // gives A, R, B, C: R plays now, and B follows when the index reaches 2. R keeps this place in
    // later rounds.
    _members.insert(_members.begin() + _currentMemberTurnIndex, &member);
    if (_memberInitializer) _memberInitializer(member, true);
    GameUIMessageEvent shown(message, EVENT_MESSAGE_SECONDS);
    send(shown);
    return &member;
}

// Returns whoever plays now: the newcomer if the event brought one, else the member passed in.
TurnManager::FactionMember* TurnManager::applyBattleEvent(FactionMember& member) {
    auto found = _eventBehaviours.find(member.id);
    // Members who joined by event have no chooser, so their own turns start without an event.
    if (found == _eventBehaviours.end() || !found->second) return &member;
    switch (found->second->chooseTacticEvent()) {
    case TacticEventType::NONE:
        break;
    case TacticEventType::NEIGHBOUR_ATTACK: {
        auto& provinces = provinces::ProvincesManager::get_instance();
        const auto* province = provinces.getProvinceById(_provinceId);
        if (!province) break;
        // The first suitable owner joins and ends the search, so one event brings at most one
        // member. Owners already playing are skipped, which keeps duplicates out of the list; if
        // nobody fits, the event passes without a message.
        for (const auto& neighbour : province->getNeighbours()) {
            // A neighbour nobody holds sends nobody.
            auto* owner = provinces.getOwner(neighbour);
            if (owner && owner->tacticalInfo && !isPlaying(owner))
                return joinAtCurrentIndex(*owner, NEIGHBOUR_ATTACK_MESSAGE);
        }
        break;
    }
    case TacticEventType::REINFORCEMENTS: {
        if (member.tacticalInfo) member.tacticalInfo->deployPoints += REINFORCEMENT_POINTS;
        GameUIMessageEvent shown(REINFORCEMENTS_MESSAGE, EVENT_MESSAGE_SECONDS);
        send(shown);
        break;
    }
    case TacticEventType::REBELS: {
        // A scenario without rebels has nobody to send.
        auto* rebels = factions::FactionsManager::get_instance().getMemberByName("rebels");
        // Nobody leaves the list before init or resetInstance, so this check lets the rebels join
        // once per battle at most.
        if (rebels && rebels->tacticalInfo && !isPlaying(rebels))
            return joinAtCurrentIndex(*rebels, REBELS_MESSAGE);
        break;
    }
    }
    return &member;
}

void TurnManager::startCurrentMemberTurn() {
    FactionMember* current = get_currentMember();
    if (!current) return;
    platform::trace("startMemberTurn " + current->id);
    // From here on m may be a newcomer rather than the member fetched above, so units and checks
    // must use m.
    FactionMember& m = *applyBattleEvent(*current);
    if (m.tacticalInfo) {
        // A copy, so the loop holds even if an ability changes the member's own list. It copies
        // pointers and does not keep the units alive.
        const auto units = m.tacticalInfo->get_units();
        for (auto* unit : units) {
            unit->executeSpecialAbilities();
            unit->startTurn();
        }
    }
    // The buttons follow whoever stands at the index now, a newcomer included: off for a computer
    // member, on otherwise.
    const auto* playing = get_currentMember();
    GameUIEvent buttons(playing && playing->cpuControlled ? GameUIEvent::DEACTIVATE_ALL_BUTTONS
                                                          : GameUIEvent::ACTIVATE_ALL_BUTTONS);
    send(buttons);
    if (!m.tacticalInfo) return;
    // Victory is tested before defeat, so a member who meets both is reported as the winner.
    // Either report returns with the index unmoved.
    if (m.tacticalInfo->hasCompletedAllObjectives() || allEnemiesDestroyed(m)) {
        sendMemberEvent(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, m);
        return;
    }
    if (m.tacticalInfo->hasFailedAnyObjective()) {
        sendMemberEvent(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, m);
        return;
    }
    // A member who can't act is passed over at once. endCurrentMemberTurn reports the defeat and
    // starts the next member, so the two methods call each other until someone can act or has a
    // result.
    if (isDestroyed(m)) endCurrentMemberTurn();
}

void TurnManager::endCurrentMemberTurn() {
    FactionMember* current = get_currentMember();
    if (!current) return;
    FactionMember& m = *current;
    if (m.tacticalInfo) {
        const auto units = m.tacticalInfo->get_units();
        for (auto* unit : units)
            unit->endTurn();
    }
    platform::trace("endCurrentMemberTurn " + m.id);
    if (m.tacticalInfo) {
        if (m.tacticalInfo->hasCompletedAllObjectives() || allEnemiesDestroyed(m)) {
            sendMemberEvent(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, m);
            // A win halts the battle, while a defeat is just reported and play goes on with the
            // next member.
            stop();
        } else if (m.tacticalInfo->hasFailedAnyObjective() || isDestroyed(m)) {
            sendMemberEvent(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, m);
        }
    }
    // Read after the units and the events, so a stop made by any of them also counts.
    if (_stopped) return;
    // The size is read afresh, so newcomers get their turn in the same round. With three members,
    // index 2 becomes 3, endTurn sets it back to 0 and the first member starts.
    if (++_currentMemberTurnIndex >= static_cast<int>(_members.size())) endTurn();
    startCurrentMemberTurn();
}

void TurnManager::endTurn() {
    platform::trace("endTurn " + std::to_string(_currentTurn));
    // Set back before the banner goes out, so get_currentMember already names the first member of
    // the new round.
    _currentMemberTurnIndex = 0;
    setCurrentTurn(_currentTurn + 1, true);
}

// Doesn't cut the running turn short. Index and members stay, so start would resume with the same
// member.
void TurnManager::stop() {
    _stopped = true;
}

// Keeps the object, so references to it stay valid, unlike after reset. Without a new init, start
// finds no member and plays nothing.
void TurnManager::resetInstance() {
    _currentMemberTurnIndex = 0;
    _members.clear();
    _eventBehaviours.clear();
    _memberInitializer = nullptr;
    setCurrentTurn(0, false);
    if (tacticBattle::TacticBattleFacts::current() == this) tacticBattle::TacticBattleFacts::install(nullptr);
}

// A member without tactical info counts as destroyed; one without units doesn't while it can still
// deploy.
bool TurnManager::isDestroyed(const FactionMember& member) const {
    const auto* info = member.tacticalInfo.get();
    return !info || (info->get_units().empty() && !info->get_canDeployUnits());
}

// Allies are passed over: with A, its ally B and an enemy C, the answer for A rests on C alone.
bool TurnManager::allEnemiesDestroyed(const FactionMember& member) const {
    const auto& factions = factions::FactionsManager::get_instance();
    return std::all_of(_members.begin(), _members.end(), [&](const FactionMember* other) {
        return other == &member || !factions.areEnemies(member.id, other->id) || isDestroyed(*other);
    });
}

// Null for members who joined by event. The map owns the chooser, so the pointer is good until
// init or resetInstance.
TacticEventsBehaviour* TurnManager::getEventBehaviour(const std::string& memberId) const {
    auto found = _eventBehaviours.find(memberId);
    return found == _eventBehaviours.end() ? nullptr : found->second.get();
}

long long TurnManager::get_playTime() const {
    // Halves round up: 2499 ms gives 2, 2500 ms gives 3.
    return std::llround((platform::Services::clock().programMs() - _startTime) / 1000.0);
}

int TurnManager::buildingsCount() const {
    return tacticBattle::TacticBattleHelper::get_instance().getBuildingsCount();
}

void TurnManager::sendMemberEvent(const char* type, FactionMember& member) {
    FactionMemberEvent event(type, &member);
    send(event);
}

} // namespace currentGame::turns
