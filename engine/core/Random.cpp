#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace engine {

Pcg32::Pcg32(uint64_t seed, uint64_t stream) : m_increment((stream << 1u) | 1u) {
    Next();
    m_state += seed;
    Next();
}

uint32_t Pcg32::Next() {
    const uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

namespace {

// Any fixed stream will do; this one is PCG's own default.
constexpr uint64_t kStream = 1442695040888963407ULL >> 1;

struct RandomState {
    uint64_t seed = 0;
    Pcg32 generator{0, kStream};
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State() = RandomState{seed, Pcg32(seed, kStream)};
}

uint64_t Random::seed() {
    return State().seed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
    // 2^32 mod span draws at the bottom would make the low values a little more likely
    // than the rest; drawing again when one comes up leaves them all equally likely.
    const uint32_t rejectBelow = (0u - span) % span;
    uint32_t draw = State().generator.Next();
    while (draw < rejectBelow) draw = State().generator.Next();
    return static_cast<int>(int64_t{minInclusive} + draw % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    // In double, so that the width of the widest float range does not overflow.
    const double width = static_cast<double>(maxInclusive) - static_cast<double>(minInclusive);
    const auto r = static_cast<float>(static_cast<double>(minInclusive) + width * value());
    return std::clamp(r, minInclusive, maxInclusive);
}

float Random::value() {
    // 24 bits, as many as a float holds exactly; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(State().generator.Next() >> 8) / 16777215.0f;
}

}  // namespace engine
