// Feeds arbitrary bytes to the particle description reader.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/ParticleReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::ParticleData d;
    std::string error;
    if (!eng::ParticleReader::parse(text, "fx/", d, error)) {
        // A refusal has to give a reason and leave the particle count at 0, so a caller that uses
        // the data anyway gets no particles.
        if (error.empty() || d.maxParticles != 0) __builtin_trap();
        return 0;
    }
    // What the emitter relies on without checking again.
    if (d.maxParticles < 0 || d.maxParticles > eng::ParticleData::kMaxParticlesLimit) __builtin_trap();
    // Written as negated comparisons so that NaN traps too. An infinite life passes here, but an
    // infinite emission rate does not.
    if (!(d.life >= 0.f) || !(d.emissionRate >= 0.f) || !std::isfinite(d.emissionRate)) __builtin_trap();
    // Forever is a marker compared exactly; other durations must be zero or more.
    if (!(d.duration >= 0.f || d.duration == eng::ParticleData::kForever)) __builtin_trap();
    if (!std::isfinite(d.speed) || !std::isfinite(d.gravity.x) || !std::isfinite(d.startColor.r))
        __builtin_trap();
    return 0;
}
