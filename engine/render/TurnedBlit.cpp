#include "engine/render/TurnedBlit.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The output pixels the rectangle's corners span, as far as `limit` allows.
PixelBox spanned(const TurnedCopy& c, const PixelBox& limit) {
    double xs[4] = {c.originX, c.originX + c.rowX, c.originX + c.columnX, c.originX + c.rowX + c.columnX};
    double ys[4] = {c.originY, c.originY + c.rowY, c.originY + c.columnY, c.originY + c.rowY + c.columnY};
    double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    auto clamp = [](double v, int lo, int hi) { return int(std::clamp(v, double(lo), double(hi))); };
    int left = clamp(std::floor(x0), limit.x, limit.x + limit.w);
    int right = clamp(std::ceil(x1), limit.x, limit.x + limit.w);
    int top = clamp(std::floor(y0), limit.y, limit.y + limit.h);
    int bottom = clamp(std::ceil(y1), limit.y, limit.y + limit.h);
    return PixelBox{left, top, right - left, bottom - top};
}

// Narrows the row's pixels [from, to) to those where a * (x + 0.5 - origin)
// + b may lie in [0, 1), with two pixels to spare on each side against
// rounding: the per-pixel test still decides, so the same pixels are drawn.
void narrowRow(double a, double b, double origin, int& from, int& to) {
    if (a == 0.0) return;
    double x0 = -b / a + origin - 0.5, x1 = (1.0 - b) / a + origin - 0.5;
    if (x0 > x1) std::swap(x0, x1);
    double lo = std::clamp(std::floor(x0) - 2.0, double(from), double(to));
    double hi = std::clamp(std::ceil(x1) + 2.0, double(from), double(to));
    from = int(lo);
    to = std::max(from, int(hi));
}

}  // namespace

void blitTurned(const PictureView& picture, const TurnedCopy& c, PixelPlane& out, const PixelBox& clip) {
    const PixelBox& s = c.source;
    if (s.empty() || s.x < 0 || s.y < 0 || s.x + s.w > picture.width || s.y + s.h > picture.height) return;
    double det = c.rowX * c.columnY - c.rowY * c.columnX;
    if (!std::isfinite(det) || std::fabs(det) < 1e-9 || !std::isfinite(c.originX) ||
        !std::isfinite(c.originY))
        return;
    PixelBox drawn = spanned(c, clip.intersect({0, 0, out.width, out.height}));
    if (drawn.empty()) return;
    // A pixel centre p lands at (u, v) of the rectangle, 0..1 along its
    // row and its column: p - origin = u * row + v * column.
    double ux = c.columnY / det, uy = -c.columnX / det, vx = -c.rowY / det, vy = c.rowX / det;
    bool tinted = !(c.tint.r == 255 && c.tint.g == 255 && c.tint.b == 255 && c.tint.a == 255);
    bool additive = c.blend == BlendMode::Additive;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        double dy = double(y) + 0.5 - c.originY;
        double uRow = uy * dy, vRow = vy * dy;
        uint32_t* to = out.pixels + size_t(y) * size_t(out.pitch);
        int from = drawn.x, end = drawn.x + drawn.w;
        narrowRow(ux, uRow, c.originX, from, end);
        narrowRow(vx, vRow, c.originX, from, end);
        for (int x = from; x < end; ++x) {
            double dx = double(x) + 0.5 - c.originX;
            double u = ux * dx + uRow, v = vx * dx + vRow;
            if (!(u >= 0.0 && u < 1.0 && v >= 0.0 && v < 1.0)) continue;
            int tx = std::min(int(u * s.w), s.w - 1), ty = std::min(int(v * s.h), s.h - 1);
            if (picture.ink) {
                const RowInk& ink = picture.ink[s.y + ty];
                if (s.x + tx < ink.first || s.x + tx >= ink.end) continue;
            }
            uint32_t texel = picture.pixels[size_t(s.y + ty) * size_t(picture.pitch) + size_t(s.x + tx)];
            // Nothing of a clear texel shows, whatever its tint or blend.
            if (texel >> 24 == 0) continue;
            if (tinted) texel = blend::tinted(texel, c.tint);
            to[x] = additive ? blend::added(texel, to[x]) : blend::over(texel, to[x]);
        }
    }
}

}  // namespace eng
