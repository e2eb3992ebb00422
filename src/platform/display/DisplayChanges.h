#pragma once

#include <atomic>

namespace platform {

// Whether anything drawn may have changed since the frame loop last looked: raised by every change
// of a node (its properties, children, picture, colour, text), of a picture's pixels, of the stage
// colour, of the registered fonts and by every running tween. The frame loop draws only while it
// is raised, so an unchanged screen costs no drawing; raising it too often only costs a frame.
class DisplayChanges {
public:
    static void raise() { flag().store(true, std::memory_order_relaxed); }
    // Whether it was raised, lowering it.
    static bool take() { return flag().exchange(false, std::memory_order_relaxed); }
    static bool raised() { return flag().load(std::memory_order_relaxed); }

private:
    static std::atomic<bool>& flag() {
        static std::atomic<bool> raised{true};
        return raised;
    }
};

} // namespace platform
