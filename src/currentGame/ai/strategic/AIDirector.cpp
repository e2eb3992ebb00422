/*
 * Drives one member's campaign attacks from update. When the check time has passed,
 * StrategicBehaviour picks a target, the attack is announced, and a delayed call later sends the
 * attack event through onStartAttack. A single flag, shared by all pending calls, decides whether
 * that event still goes out: announcing raises it, while an attack event, a stop or the sending
 * itself lowers it. Times are programme milliseconds, whereas the tweener's delay is in seconds.
 */
#include "currentGame/ai/strategic/AIDirector.h"

#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/ai/strategic/StrategicBehaviour.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/StaticSettings.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <algorithm>
#include <cmath>

namespace currentGame::ai::strategic {

namespace bus = currentGame::events;

namespace {
double random() {
    return platform::Services::random().next();
}
// Rounded down to whole milliseconds, as are the check times' starting points.
double programMs() {
    return std::floor(platform::Services::clock().programMs());
}
} // namespace

AIDirector::AIDirector(factions::FactionMember* owner) : _owner(owner) {
    // Made once, on the bus current now; the first battle's bus replacement drops it.
    _attackSubscription = bus::MainEventDispatcher::get_instance().addEventListener(
        EVENT_STRATEGIC_ATTACK, this, &AIDirector::onSomeoneAttacked);
}

AIDirector::~AIDirector() {
    destroy();
}

void AIDirector::update() {
    if (!_owner || !_owner->strategicInfo) return;
    auto& info = *_owner->strategicInfo;
    // While any of these holds, the first check is not even scheduled, so its long delay starts
    // only when the member is able to attack.
    if (!info.get_actionTimer().get_started() || info.get_provinces().empty() || !info.hasAnyDeployableUnit())
        return;
    const double now = programMs();
    // -1 means not scheduled yet. At now = 10000 and a draw of 0.5 the first check falls due after
    // 60000. If resume ran first it has already set a shorter wait, and this line is skipped.
    if (_nextAttackCheck == -1) _nextAttackCheck = now + 45000 + random() * 10000;
    if (!settings::StaticSettings::AI_CAN_ATTACK || !(now > _nextAttackCheck)) return;

    platform::trace(_owner->name + " Attack Check");
    const auto target = StrategicBehaviour(_owner).selectProvinceToInvade();
    if (target) {
        // The defender is the owner at the time of the announcement and is handed on unchanged to
        // the delayed call.
        auto* defender = provinces::ProvincesManager::get_instance().getOwner(*target);
        bus::TextMessageEvent preparing(_owner, "Preparing to attack...");
        bus::MainEventDispatcher::get_instance().dispatchEvent(preparing);
        media::MediaPlayer::get_instance().play("SND_MARCHING");
        _isGoingToATtack = true;
        const std::string province = *target;
        // Drops handles of finished calls so that the list does not grow over a long campaign.
        std::erase_if(_pendingAttacks, [](const platform::TweenHandle& h) { return !h.active(); });
        // The call captures this, which is why the handle is stored: cancelPendingAttacks must be
        // able to stop it before the director goes away.
        _pendingAttacks.push_back(platform::Tweener::instance().delayedCall(
            3, [this, province, defender] { onStartAttack(province, defender); }));
    }
    // Set whether or not a target was found. At a draw of 0.5 the next check is 5.5 s away, so
    // announcements can follow one another closely.
    _nextAttackCheck = now + 3000 + random() * 5000;
}

void AIDirector::onStartAttack(const std::string& provinceId, factions::FactionMember* defender) {
    // The flag is down if an attack event arrived since the announcement; the call then sends
    // nothing.
    if (_isGoingToATtack && _owner) {
        StrategicAttackEvent attack(provinceId, _owner, defender);
        bus::MainEventDispatcher::get_instance().dispatchEvent(attack);
        // Checked again because a listener of the attack event may have destroyed this director,
        // which clears the owner.
        if (_owner) {
            const auto* province = provinces::ProvincesManager::get_instance().getProvinceById(provinceId);
            bus::TextMessageEvent attacking(_owner,
                                            "Attacking " + (province ? province->name : provinceId) + "!!");
            bus::MainEventDispatcher::get_instance().dispatchEvent(attacking);
        }
    }
    _isGoingToATtack = false;
}

// Only lowers the flag. The delayed calls stay scheduled and still count in pendingAnnouncements
// until they run out.
void AIDirector::onSomeoneAttacked(StrategicAttackEvent&) {
    _isGoingToATtack = false;
}

void AIDirector::stop() {
    cancelPendingAttacks();
    if (_owner && _owner->strategicInfo) _owner->strategicInfo->get_actionTimer().stop();
}

void AIDirector::cancelPendingAttacks() {
    // May run inside one of these calls (its attack event stops every director): the tweener
    // keeps a running call alive, and onStartAttack clears the flag after its send anyway.
    for (auto& call : _pendingAttacks)
        call.cancel();
    _pendingAttacks.clear();
    _isGoingToATtack = false;
}

std::size_t AIDirector::pendingAnnouncements() const {
    return static_cast<std::size_t>(std::count_if(_pendingAttacks.begin(), _pendingAttacks.end(),
                                                  [](const platform::TweenHandle& h) { return h.active(); }));
}

// Hands the timer the number of provinces held at this moment; the attack schedule is left as it
// was.
void AIDirector::start() {
    if (_owner && _owner->strategicInfo)
        _owner->strategicInfo->get_actionTimer().start(
            static_cast<double>(_owner->strategicInfo->get_provinces().size()));
}

void AIDirector::resume() {
    if (_owner && _owner->strategicInfo) _owner->strategicInfo->get_actionTimer().resume(false);
    // Replaces whatever check time was set, so a check that fell due during the pause does not
    // fire at once. A draw of 0.5 gives 10 s.
    _nextAttackCheck = programMs() + 5000 + random() * 10000;
}

// Also run by the destructor, so it must bear being called twice; update and onStartAttack do
// nothing once the owner is null.
void AIDirector::destroy() {
    cancelPendingAttacks();
    _attackSubscription.cancel();
    // Asked first so that teardown does not reach for a dispatcher that is not there.
    if (bus::MainEventDispatcher::hasInstance())
        bus::MainEventDispatcher::get_instance().removeEventListener(EVENT_STRATEGIC_ATTACK, this,
                                                                     &AIDirector::onSomeoneAttacked);
    _owner = nullptr;
}

} // namespace currentGame::ai::strategic
