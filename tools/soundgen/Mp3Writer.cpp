/*
 * Encodes a mono float buffer to MP3 with LAME and stores the result on disk. write calls encode,
 * which sets up the encoder through openEncoder, feeds it 16-bit blocks from toPcm, flushes it and
 * finally puts the finished Info frame at the front. The whole stream is built in memory first, so
 * a failed encode leaves an existing file untouched.
 */
#include "tools/soundgen/Mp3Writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

namespace soundgen {

namespace {

constexpr int kBlock = 4096;  // samples handed to the encoder per call

struct LameDeleter {
    void operator()(lame_global_flags* gf) const { lame_close(gf); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

Lame openEncoder(int kbps) {
    Lame gf(lame_init());
    if (!gf) return nullptr;
    lame_set_num_channels(gf.get(), 1);
    lame_set_in_samplerate(gf.get(), kRate);
    lame_set_out_samplerate(gf.get(), kRate);
    lame_set_mode(gf.get(), MONO);
    lame_set_VBR(gf.get(), vbr_off);
    lame_set_brate(gf.get(), kbps);
    lame_set_quality(gf.get(), 2);
    // No ID3 tag (it would only hold encoder text); keep the Info frame for gapless loops.
    lame_set_write_id3tag_automatic(gf.get(), 0);
    lame_set_bWriteVbrTag(gf.get(), 1);
    // This applies the settings above, so setters belong before it.
    if (lame_init_params(gf.get()) < 0) return nullptr;
    return gf;
}

// Clamping comes first because a value beyond ±1 would not fit a short; 0.5 gives 16384 and -1
// gives -32767.
short toPcm(float x) { return static_cast<short>(std::lround(std::clamp(x, -1.f, 1.f) * 32767.f)); }

}  // namespace

std::vector<uint8_t> Mp3Writer::encode(const Samples& samples) const {
    Lame gf = openEncoder(kbps_);
    if (!gf) return {};
    std::vector<uint8_t> out;
    std::vector<short> pcm(kBlock);
    // Worst case the encoder asks for: 1.25 × samples + 7200 bytes.
    std::vector<uint8_t> chunk(kBlock * 5 / 4 + 7200);
    for (size_t at = 0; at < samples.size(); at += kBlock) {
        // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
        int n = static_cast<int>(std::min<size_t>(kBlock, samples.size() - at));
        std::transform(samples.begin() + at, samples.begin() + at + n, pcm.begin(), toPcm);
        int got = lame_encode_buffer(gf.get(), pcm.data(), nullptr, n, chunk.data(),
                                     static_cast<int>(chunk.size()));
        if (got < 0) return {};
        out.insert(out.end(), chunk.begin(), chunk.begin() + got);
    }
    int got = lame_encode_flush(gf.get(), chunk.data(), static_cast<int>(chunk.size()));
    if (got < 0) return {};
    out.insert(out.end(), chunk.begin(), chunk.begin() + got);
    // The encoder left room for the Info frame at the very start.
    size_t tag = lame_get_lametag_frame(gf.get(), chunk.data(), chunk.size());
    // The frame is fetched after the flush because it describes the whole stream. It replaces
    // reserved bytes, so the length stays the same.
    if (tag > 0 && tag <= chunk.size() && tag <= out.size()) std::copy_n(chunk.begin(), tag, out.begin());
    return out;
}

bool Mp3Writer::write(const std::filesystem::path& path, const Samples& samples) const {
    std::vector<uint8_t> bytes = encode(samples);
    if (bytes.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace soundgen
