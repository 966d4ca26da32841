// 32-bit pixels (0xAARRGGBB words) and how a texel, tinted, mixes into an
// output pixel: the arithmetic every copy of our own shares, so a picture
// mixes the same whichever copy draws it.
// Required for: BoxBlit, TurnedBlit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace eng {

// Where a picture row's ink lies: its texels outside [first, end) are all
// clear (first == end for a clear row), so a copy need not read them.
struct RowInk {
    int first = 0, end = 0;
};

// `pitch` words from one row to the next; `ink`, when known, one entry a row.
template <typename Word>
struct Pixels {
    Word* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    const RowInk* ink = nullptr;
};
using PixelPlane = Pixels<uint32_t>;
using PictureView = Pixels<const uint32_t>;

namespace blend {

// v / 255 rounded, for v up to 255 * 255.
inline uint32_t div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

inline uint32_t channel(uint32_t word, int shift) { return (word >> shift) & 0xffu; }

inline uint32_t tinted(uint32_t texel, Color4B tint) {
    // A fade alone leaves the colours as they are (div255(c * 255) == c).
    if (tint.r == 255 && tint.g == 255 && tint.b == 255)
        return div255(channel(texel, 24) * tint.a) << 24 | (texel & 0xffffffu);
    return div255(channel(texel, 24) * tint.a) << 24 | div255(channel(texel, 16) * tint.r) << 16 |
           div255(channel(texel, 8) * tint.g) << 8 | div255(channel(texel, 0) * tint.b);
}

// Red and blue go through in one word, green and alpha apart; each is
// div255(src * a + dst * (255 - a)), alpha a + div255(dst * (255 - a)).
inline uint32_t over(uint32_t src, uint32_t dst) {
    uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return src;
    uint32_t keep = 255 - a;
    uint32_t rb = (src & 0xff00ffu) * a + (dst & 0xff00ffu) * keep + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    uint32_t g = channel(src, 8) * a + channel(dst, 8) * keep + 128u;
    g = (g + (g >> 8)) >> 8;
    return (a + div255(channel(dst, 24) * keep)) << 24 | rb | g << 8;
}

inline uint32_t added(uint32_t src, uint32_t dst) {
    uint32_t a = src >> 24;
    uint32_t out = dst & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= std::min(255u, channel(dst, shift) + div255(channel(src, shift) * a)) << shift;
    return out;
}

}  // namespace blend

// The ink of each of the picture's rows.
inline std::vector<RowInk> rowInk(const Pixels<const uint32_t>& p) {
    std::vector<RowInk> rows(size_t(std::max(p.height, 0)));
    for (int y = 0; y < p.height; ++y) {
        const uint32_t* row = p.pixels + size_t(y) * size_t(p.pitch);
        int first = 0, end = p.width;
        while (first < end && row[first] >> 24 == 0) ++first;
        while (end > first && row[end - 1] >> 24 == 0) --end;
        rows[size_t(y)] = {first, end};
    }
    return rows;
}

}  // namespace eng
