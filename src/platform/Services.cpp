/*
 * Keeps one process-wide clock and one random source, each in a function-local static that is
 * built on first use and replaced by its setter or by reset.
 */
#include "platform/Services.h"

#include <chrono>

namespace platform {

namespace {
std::shared_ptr<Clock>& clockSlot() {
    static std::shared_ptr<Clock> slot = std::make_shared<SystemClock>();
    return slot;
}
std::shared_ptr<RandomSource>& randomSlot() {
    static std::shared_ptr<RandomSource> slot = std::make_shared<SeededRandom>(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return slot;
}
} // namespace

Clock& Services::clock() {
    // Callers get a plain reference, which must not be kept across a setClock or reset that drops
    // the last owner.
    return *clockSlot();
}
RandomSource& Services::random() {
    return *randomSlot();
}
void Services::setClock(std::shared_ptr<Clock> clock) {
    clockSlot() = std::move(clock);
}
void Services::setRandom(std::shared_ptr<RandomSource> random) {
    randomSlot() = std::move(random);
}

void Services::reset() {
    clockSlot() = std::make_shared<SystemClock>();
    randomSlot() = std::make_shared<SeededRandom>(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

} // namespace platform
