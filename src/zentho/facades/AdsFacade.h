#pragma once

namespace zentho::facades {

// Advertising, with the throttle that spaces interstitials out.
class AdsFacade {
public:
    static AdsFacade& get_instance();
    static void reset();

    // Least seconds between two interstitials and least requests counted before one.
    void config(int minIntervalSeconds = 60, int minCallsBeforeDisplay = 0);
    int interstitialMinInterval() const { return _interstitialMinInterval; }
    int interstitialMinCallsBeforeDisplay() const { return _interstitialMinCallsBeforeDisplay; }

private:
    double _lastTimeInterstitial = -60000; // program clock, ms
    int _interstitialMinInterval = 60;
    int _interstitialMinCallsBeforeDisplay = 0;
    int _displayCallsCounter = 0;
};

} // namespace zentho::facades
