// A particle system's own random stream. The game owns the process-wide
// 48-bit generator (its draws must stay reproducible), so particles never
// touch it; each system draws from a small seeded generator instead.
#pragma once

#include <cstdint>

namespace eng {

class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { setSeed(seed); }

    // Zero would stall xorshift, so it is mapped to a fixed odd value.
    void setSeed(uint32_t seed) { state_ = seed ? seed : 0x9e3779b9u; }

    // Uniform in [-1, 1): the "variance" factor of the description format.
    float minusOneToOne() { return float(next() >> 8) * (2.f / 16777216.f) - 1.f; }

private:
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    uint32_t state_ = 1;
};

}  // namespace eng
