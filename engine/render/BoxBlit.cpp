#include "engine/render/BoxBlit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

// The texel (0..texels-1) for each of `count` output pixels from `first`,
// of a span of `span` pixels starting at `start`: nearest to the centre.
void texelsAlong(int start, int span, int texels, bool mirror, int first, int count, std::vector<int>& out) {
    out.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        int64_t k = first + i - start;
        int t = int((2 * k + 1) * texels / (2 * int64_t(span)));
        out[size_t(i)] = mirror ? texels - 1 - t : t;
    }
}

// Texels of the drawn pixels' rows and columns.
struct Lookup {
    std::vector<int> columns, rows;
};

template <bool Additive, bool Tinted>
void blendTexel(uint32_t texel, Color4B tint, uint32_t& to) {
    // Nothing of a clear texel shows, whatever its tint or blend.
    if (texel >> 24 == 0) return;
    if (Tinted) texel = blend::tinted(texel, tint);
    to = Additive ? blend::added(texel, to) : blend::over(texel, to);
}

// `straight`: the columns' texels follow one another (drawn at 1:1, not
// mirrored), so a row reads its texels in order without the lookup.
template <bool Additive, bool Tinted>
void blendRows(const PictureView& picture, const PixelBox& s, const PixelBox& drawn, const Lookup& at,
               bool straight, Color4B tint, PixelPlane& out) {
    const std::vector<int>& rows = at.rows;
    const std::vector<int>& columns = at.columns;
    for (int y = 0; y < drawn.h; ++y) {
        const uint32_t* from = picture.pixels + size_t(s.y + rows[size_t(y)]) * size_t(picture.pitch) + s.x;
        uint32_t* to = out.pixels + size_t(drawn.y + y) * size_t(out.pitch) + drawn.x;
        if (straight) {
            const uint32_t* texels = from + columns[0];
            int first = 0, end = drawn.w;
            if (picture.ink) {
                // Texel x of the row is picture column s.x + columns[0] + x.
                const RowInk& ink = picture.ink[s.y + rows[size_t(y)]];
                first = std::max(first, ink.first - s.x - columns[0]);
                end = std::min(end, ink.end - s.x - columns[0]);
            }
            for (int x = first; x < end; ++x) blendTexel<Additive, Tinted>(texels[x], tint, to[x]);
        } else {
            for (int x = 0; x < drawn.w; ++x)
                blendTexel<Additive, Tinted>(from[columns[size_t(x)]], tint, to[x]);
        }
    }
}

}  // namespace

PixelBox coveredPixels(const BoxCopy& c) {
    constexpr float kFar = float(1 << 22);
    for (float v : {c.left, c.top, c.right, c.bottom})
        if (!(std::fabs(v) < kFar)) return {};
    int x0 = roundedEdge(c.left), y0 = roundedEdge(c.top);
    PixelBox box{x0, y0, roundedEdge(c.right) - x0, roundedEdge(c.bottom) - y0};
    return box.empty() ? PixelBox{} : box;
}

void blitBox(const PictureView& picture, const BoxCopy& c, PixelPlane& out, const PixelBox& clip) {
    const PixelBox& s = c.source;
    if (s.empty() || s.x < 0 || s.y < 0 || s.x + s.w > picture.width || s.y + s.h > picture.height) return;
    PixelBox box = coveredPixels(c);
    PixelBox drawn = box.intersect(clip).intersect({0, 0, out.width, out.height});
    if (drawn.empty()) return;
    thread_local Lookup at;
    texelsAlong(box.x, box.w, s.w, c.mirrorX, drawn.x, drawn.w, at.columns);
    texelsAlong(box.y, box.h, s.h, c.mirrorY, drawn.y, drawn.h, at.rows);
    bool tinted = !(c.tint.r == 255 && c.tint.g == 255 && c.tint.b == 255 && c.tint.a == 255);
    bool straight = box.w == s.w && !c.mirrorX;
    if (c.blend == BlendMode::Additive)
        (tinted ? blendRows<true, true> : blendRows<true, false>)(picture, s, drawn, at, straight, c.tint,
                                                                  out);
    else
        (tinted ? blendRows<false, true> : blendRows<false, false>)(picture, s, drawn, at, straight, c.tint,
                                                                    out);
}

}  // namespace eng
