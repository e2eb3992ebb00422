#pragma once

namespace zentho::utils {

// A countdown in wall-clock seconds since the epoch, so it keeps running while the game is closed.
class SimpleTimerComponent {
public:
    SimpleTimerComponent() = default;
    virtual ~SimpleTimerComponent() = default;

    // Arms the countdown; ignored while started.
    virtual void start(double seconds);
    // No longer started; due time and length remain.
    void stop() { _started = false; }
    // No longer started and no due time; the length remains.
    void reset();

    // Started and the due time reached. A timer that is not started is never due.
    bool isDue() const;
    bool get_started() const { return _started; }
    // max(0, due time - now), also while not started.
    double get_secondsLeft() const;
    // 1 when due, and for a countdown without a positive length; else 1 - secondsLeft / totalSeconds.
    double get_progress() const;
    double get_actionTime() const { return _actionTime; }
    double get_totalSeconds() const { return _totalSeconds; }

    static double now();

protected:
    double _totalSeconds = -1;
    bool _started = false;
    double _actionTime = -1;
};

} // namespace zentho::utils
