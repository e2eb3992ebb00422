/*
 * Throttles interstitials and passes ad requests on to the ad network's extension when one is
 * installed. The counter and the time of the last interstitial live in the single instance, so
 * `reset` starts the throttle afresh.
 */
#include "zentho/facades/AdsFacade.h"

#include "platform/Services.h"
#include "zentho/facades/NativeExtensions.h"

#include <cmath>
#include <memory>

namespace zentho::facades {

namespace {
std::unique_ptr<AdsFacade>& slot() {
    static std::unique_ptr<AdsFacade> instance;
    return instance;
}
} // namespace

AdsFacade& AdsFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<AdsFacade>();
    return *s;
}

void AdsFacade::reset() {
    slot().reset();
}

void AdsFacade::config(int minInterval, int minCalls) {
    _interstitialMinInterval = minInterval;
    _interstitialMinCallsBeforeDisplay = minCalls;
}

// Refused requests count too. With a minimum of 3 calls and the interval already over, the first
// two are refused and the third passes, which sets the counter back to 0 and restarts the
// interval.
bool AdsFacade::shouldShowInterstitial() {
    ++_displayCallsCounter;
    const auto now = static_cast<long long>(std::floor(platform::Services::clock().programMs()));
    // With the initial -60000 and 60 s, a request at 0 ms already passes. Widening before the
    // multiplication keeps large intervals from overflowing an int.
    if (now - _lastTimeInterstitial < static_cast<long long>(_interstitialMinInterval) * 1000) return false;
    if (_interstitialMinCallsBeforeDisplay > _displayCallsCounter) return false;
    _displayCallsCounter = 0;
    _lastTimeInterstitial = now;
    return true;
}

void AdsFacade::showInterstitial(AdType network) {
    // The throttle is asked first, so a request for another network is counted as well.
    if (!shouldShowInterstitial() || network != AdType::VIDEO_NETWORK) return;
    if (auto* ads = NativeExtensions::adNetwork()) ads->showInterstitial("DEFAULT");
}

void AdsFacade::showRewardedAd(AdType network, std::function<void()> onGranted,
                               std::function<void()> onDeclined, std::function<void()> onUnavailable) {
    if (network != AdType::VIDEO_NETWORK) return;
    if (auto* ads = NativeExtensions::adNetwork())
        ads->showRewardedAd("HELPER", std::move(onGranted), std::move(onDeclined), std::move(onUnavailable));
}

} // namespace zentho::facades
