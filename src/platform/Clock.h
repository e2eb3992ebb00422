#pragma once

namespace platform {

// Time sources. The program clock counts milliseconds since start; the wall clock counts seconds
// since the epoch and keeps running while the game is closed.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double programMs() const = 0;
    virtual double wallSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double programMs() const override;
    double wallSeconds() const override;

private:
    double _startMs;
};

// A clock driven by hand, for tests and scripted runs. `advanceMs` moves both clocks together.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallSeconds = 1'700'000'000.0, double programMs = 0.0)
        : _programMs(programMs), _wallSeconds(wallSeconds) {}
    double programMs() const override { return _programMs; }
    double wallSeconds() const override { return _wallSeconds; }
    void advanceMs(double ms) {
        _programMs += ms;
        _wallSeconds += ms / 1000.0;
    }
    void setProgramMs(double ms) { _programMs = ms; }
    void setWallSeconds(double s) { _wallSeconds = s; }

private:
    double _programMs;
    double _wallSeconds;
};

} // namespace platform
