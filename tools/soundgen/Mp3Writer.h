// Turns a synthesized buffer into an MP3 file with fixed encoder settings
// (mono, kRate, constant bit rate), so the bytes depend only on the samples.
// The leading Info frame records the encoder delay and padding; decoders that
// read it (mpg123, which SDL_mixer uses) play loops without a gap.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

class Mp3Writer {
public:
    explicit Mp3Writer(int kbps) : kbps_(kbps) {}

    // The whole file in memory; empty when the encoder refuses the settings.
    std::vector<uint8_t> encode(const Samples& samples) const;
    // Encodes and writes `path`, creating its folders; false on any failure.
    bool write(const std::filesystem::path& path, const Samples& samples) const;

private:
    int kbps_;
};

}  // namespace soundgen
