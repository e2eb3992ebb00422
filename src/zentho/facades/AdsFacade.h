#pragma once

#include "zentho/facades/AdType.h"

#include <functional>

namespace zentho::facades {

// Advertising, with a throttle on interstitials: a minimum time between two and a minimum number of
// requests counted before one is let through. No screen of the game asks for an ad.
class AdsFacade {
public:
    static AdsFacade& get_instance();
    static void reset();

    void config(int minInterval = 60, int minCalls = 0);
    // Counts the request and answers whether an interstitial may be shown now.
    bool shouldShowInterstitial();
    void showInterstitial(AdType network);
    // Not throttled; without the ad network's extension nothing happens and no callable is called.
    void showRewardedAd(AdType network, std::function<void()> onGranted, std::function<void()> onDeclined,
                        std::function<void()> onUnavailable);

    int interstitialMinInterval() const { return _interstitialMinInterval; }
    int interstitialMinCallsBeforeDisplay() const { return _interstitialMinCallsBeforeDisplay; }
    long long lastTimeInterstitial() const { return _lastTimeInterstitial; }
    int displayCallsCounter() const { return _displayCallsCounter; }

private:
    long long _lastTimeInterstitial = -60000; // program clock, ms
    int _interstitialMinInterval = 60;        // s
    int _interstitialMinCallsBeforeDisplay = 0;
    int _displayCallsCounter = 0;
};

} // namespace zentho::facades
