#pragma once

// What must hold while a campaign runs: every province has exactly one owner, money and stock are
// finite and never negative, every announced attack is started or cancelled within its 3 s, every
// attack is settled (a simulated battle within 3 s, an attack on the player dropped at once or, when
// the player defends, its battle begun within the 2 s before it and the frame's slack), and
// no timer is left stopped once nothing is being settled. Also counts what happened.

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/StrategicAttackEndedEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Services.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace campaign_tool {

struct Figures {
    long long frames = 0;
    long long announcements = 0;
    long long attacks = 0;
    long long attacksOnPlayer = 0;
    long long battles = 0;
    long long conquests = 0;
    long long ownerChanges = 0;
    long long restarts = 0;
    long long continuations = 0;
    long long defences = 0;          // battles fought for the player's provinces
    long long defencesLost = 0;      // of them, won by the attacker
    long long defencesUndecided = 0; // not decided in their turns: the player holds
    long long defenceTurns = 0;
};

class CampaignChecks {
public:
    // `playerAttacksDropped`: an attack on the player must leave the campaign going at once (the
    // no-attack cheat); otherwise it leads to a battle, whose own checks are the battle's.
    explicit CampaignChecks(double frameMs, bool playerAttacksDropped = true)
        : _slackMs(3000 + 2 * frameMs), _playerAttacksDropped(playerAttacksDropped) {}

    // On the bus of a new process; announcements and attacks in flight died with the last one.
    void listen() {
        _subscriptions.cancelAll();
        _announced.clear();
        _open.clear();
        _playerAttacked = false;
        _defenceAsked = -1;
        auto& bus = currentGame::events::MainEventDispatcher::get_instance();
        using currentGame::ai::strategic::AIDirector;
        _subscriptions += bus.addEventListener(
            currentGame::events::TextMessageEvent::EVENT_TEXT_MESSAGE, [this](platform::Event& e) {
                auto& m = static_cast<currentGame::events::TextMessageEvent&>(e);
                if (m.message != "Preparing to attack..." || !m.from) return;
                ++figures.announcements;
                _announced[m.from->id] = now();
            });
        _subscriptions +=
            bus.addEventListener(AIDirector::EVENT_STRATEGIC_ATTACK, [this](platform::Event& e) {
                auto& a = static_cast<currentGame::ai::strategic::StrategicAttackEvent&>(e);
                ++figures.attacks;
                _announced.clear(); // every announcement is started (this one) or cancelled
                if (a.defender && !a.defender->cpuControlled) {
                    ++figures.attacksOnPlayer;
                    _playerAttacked = true;
                    if (!_playerAttacksDropped) _defenceAsked = now();
                } else {
                    _open[key(a.provinceId, a.attacker, a.defender)] = now();
                }
            });
        _subscriptions +=
            bus.addEventListener(AIDirector::EVENT_STRATEGIC_ATTACK_ENDED, [this](platform::Event& e) {
                auto& a = static_cast<currentGame::ai::strategic::StrategicAttackEndedEvent&>(e);
                ++figures.battles;
                if (!_open.erase(key(a.provinceId, a.attacker, a.defender)))
                    fail("a simulated battle for " + a.provinceId + " that no attack asked for");
            });
        _subscriptions += bus.addEventListener(AIDirector::EVENT_PROVINCE_CONQUERED,
                                               [this](platform::Event&) { ++figures.conquests; });
    }

    // After every frame: the attack windows.
    void afterFrame(currentGame::factions::FactionMember* player) {
        ++figures.frames;
        const double t = now();
        for (auto it = _announced.begin(); it != _announced.end();)
            if (t - it->second > _slackMs) {
                fail(it->first + " announced an attack that neither started nor was cancelled in 3 s");
                it = _announced.erase(it);
            } else {
                ++it;
            }
        for (auto it = _open.begin(); it != _open.end();)
            if (t - it->second > _slackMs) {
                fail("the attack " + it->first + " was not settled in 3 s");
                it = _open.erase(it);
            } else {
                ++it;
            }
        if (_defenceAsked >= 0 && t - _defenceAsked > _slackMs) {
            fail("an attack on the player led to no battle in 2 s");
            _defenceAsked = -1;
        }
        if (_playerAttacked) {
            _playerAttacked = false;
            if (_playerAttacksDropped && player && player->strategicInfo &&
                !player->strategicInfo->get_canAttack())
                fail("an attack on the player was not dropped: the player still may not attack");
        }
    }

    // After every step: owners, money and stock, timers.
    void checkState(const std::string& when) {
        auto& factions = currentGame::factions::FactionsManager::get_instance();
        auto& provinces = currentGame::provinces::ProvincesManager::get_instance();
        std::map<std::string, std::vector<std::string>> owners;
        for (auto* member : factions.getAllMembers()) {
            if (!member->strategicInfo || !member->strategicInfo->idleEngine) {
                fail(when + ": " + member->id + " has no campaign state");
                continue;
            }
            auto& info = *member->strategicInfo;
            for (const auto& province : info.get_provinces()) {
                if (!provinces.getProvinceById(province))
                    fail(when + ": " + member->id + " holds " + province + ", which the scenario lacks");
                owners[province].push_back(member->id);
            }
            const double money = info.idleEngine->get_money();
            if (!std::isfinite(money) || money < 0)
                fail(when + ": " + member->id + " has money " + std::to_string(money));
            for (const auto& id : currentGame::idle::resources::IdleResource::getIds())
                if (const auto* status = info.idleEngine->getResourceStatus(id))
                    if (!std::isfinite(status->owned) || status->owned < 0)
                        fail(when + ": " + member->id + " has " + std::to_string(status->owned) + " " + id);
            if (_open.empty() && _announced.empty() && _defenceAsked < 0 &&
                !info.get_actionTimer().get_started())
                fail(when + ": " + member->id +
                     "'s organisation timer is stopped with nothing being settled");
        }
        for (auto* province : provinces.allProvincesIterator()) {
            const auto& held = owners[province->id];
            if (held.size() != 1)
                fail(when + ": " + province->id + " has " + std::to_string(held.size()) + " owners");
            const std::string owner = held.empty() ? "" : held.front();
            auto& last = _lastOwner[province->id];
            if (!last.empty() && last != owner) ++figures.ownerChanges;
            last = owner;
        }
    }

    // The battle for the player's province has begun (the battle-AI mode).
    void defenceFought(bool lost, bool decided, int turns) {
        _defenceAsked = -1;
        ++figures.defences;
        if (lost) ++figures.defencesLost;
        if (!decided) ++figures.defencesUndecided;
        figures.defenceTurns += turns;
    }

    // A scenario begins: owners are counted from here.
    void newScenario() { _lastOwner.clear(); }

    bool settling() const { return !_open.empty() || !_announced.empty(); }

    Figures figures;
    long long violationCount = 0;
    std::vector<std::string> violations; // the first ones

    void fail(const std::string& what) {
        if (++violationCount <= 30) violations.push_back(what);
    }

private:
    static double now() { return platform::Services::clock().programMs(); }
    static std::string key(const std::string& province, currentGame::factions::FactionMember* a,
                           currentGame::factions::FactionMember* d) {
        return (a ? a->id : "?") + ">" + province + ">" + (d ? d->id : "?");
    }

    double _slackMs;
    bool _playerAttacksDropped;
    platform::Subscriptions _subscriptions;
    std::map<std::string, double> _announced;
    std::map<std::string, double> _open;
    bool _playerAttacked = false;
    double _defenceAsked = -1; // when the battle for the player's province was asked for
    std::map<std::string, std::string> _lastOwner;
};

} // namespace campaign_tool
