#pragma once
// The game's one random generator, seeded by `--seed`. Every draw is computed here with
// integer and IEEE float arithmetic only (no standard-library distribution, whose mapping
// differs between libraries), so one seed gives one sequence on every platform.

#include <cstdint>

namespace engine {

/// PCG32 (XSH RR): 64 bits of state, 32-bit output, one of 2^63 streams.
class Pcg32 {
public:
    /// Seeds as the reference pcg32_srandom_r does, so its published sequences hold here.
    Pcg32(uint64_t seed, uint64_t stream);
    uint32_t Next();

private:
    uint64_t m_state = 0;
    uint64_t m_increment = 0;
};

class Random {
public:
    /// Restarts the sequence from a seed. Until it is first called, the seed is 0.
    static void InitState(uint64_t seed);
    /// The seed given last to InitState.
    static uint64_t seed();
    /// An integer with minInclusive <= r < maxExclusive, every value equally likely;
    /// minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    /// A float between the bounds, both included; swapped bounds are fine.
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1], both ends included.
    static float value();
};

}  // namespace engine
