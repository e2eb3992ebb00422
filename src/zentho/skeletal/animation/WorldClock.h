#pragma once

#include "zentho/skeletal/animation/IAnimatable.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zentho::skeletal::animation {

// The one animation clock: advances every animatable on its list, in the order they were added.
// The list holds its entries strongly, so an armature that a handler drops mid-step stays alive
// until its own advance has returned.
class WorldClock : public IAnimatable {
public:
    WorldClock();
    WorldClock(const WorldClock&) = delete;
    WorldClock& operator=(const WorldClock&) = delete;
    ~WorldClock() override = default;

    // The program's shared clock.
    static WorldClock& clock();
    // Empties the shared clock and restarts its measurement (tests).
    static void reset();

    // Appends unless null or already listed.
    void add(std::shared_ptr<IAnimatable> animatable);
    void remove(const IAnimatable* animatable);
    bool contains(const IAnimatable* animatable) const;
    // Empties the list; the animatables themselves are left alone.
    void clear();
    std::size_t size() const { return _animatableList.size(); }

    // A negative step asks the clock to measure the time since its last measured step.
    // The walk follows the live list: removed entries are skipped, appended ones are advanced.
    void advanceTime(double seconds) override;

    static constexpr double MEASURE = -1;

private:
    std::vector<std::shared_ptr<IAnimatable>> _animatableList;
    double _time;
    // Positions of the walks under way (a handler may step the clock again from inside a step).
    std::vector<std::size_t*> _cursors;
};

} // namespace zentho::skeletal::animation
