#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one source of chance. `next` is uniform in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Uniform integer in [0, bound); 0 when bound <= 0.
    int nextInt(int bound);
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}
    double next() override;
    void reseed(std::uint64_t seed) { _engine.seed(seed); }

private:
    std::mt19937_64 _engine;
};

} // namespace platform
