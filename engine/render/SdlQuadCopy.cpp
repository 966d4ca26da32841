/*
 * Decides whether six indices draw a textured rectangle and describes it as a picture copy. The
 * corners are put in order around the rectangle first; the shape, colour and texture checks and
 * all derived values rely on that order. `out` is filled while checks still run, so it means
 * something only when the result is true.
 */
#include "engine/render/SdlQuadCopy.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr double kDegreesPerRadian = 57.295779513082320876798;

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Orders the two triangles' corners around the rectangle: the corners they
// do not share are opposite. False unless they share exactly one edge.
bool ringOrder(const int* idx, int ring[4]) {
    // Indices 0,1,2 and 0,2,3 share 0 and 2, which gives the ring 1,0,3,2. Two triangles with the
    // same three corners find the same lone corner twice and fail the last test.
    int shared[2], count = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (idx[i] == idx[j] && count < 2) shared[count++] = idx[i];
    if (count != 2 || shared[0] == shared[1]) return false;
    auto lone = [&](int from) {
        for (int i = from; i < from + 3; ++i)
            if (idx[i] != shared[0] && idx[i] != shared[1]) return idx[i];
        return -1;
    };
    ring[0] = lone(0);
    ring[1] = shared[0];
    ring[2] = lone(3);
    ring[3] = shared[1];
    return ring[0] >= 0 && ring[2] >= 0 && ring[0] != ring[2];
}

bool isRectangle(const SDL_FPoint p[4]) {
    // Zero for a parallelogram, whose diagonals share a middle; the dot product below then asks
    // for a right angle.
    float cx = p[0].x + p[2].x - p[1].x - p[3].x, cy = p[0].y + p[2].y - p[1].y - p[3].y;
    float ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, bx = p[3].x - p[0].x, by = p[3].y - p[0].y;
    float la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la < 1e-3f || lb < 1e-3f) return false;
    float tolerance = 1e-2f + 1e-5f * (la + lb);
    return std::hypot(cx, cy) <= tolerance && std::fabs(ax * bx + ay * by) <= 1e-3f * la * lb;
}

}  // namespace

bool matchQuadCopy(const SDL_Vertex* v, const int* indices, int textureW, int textureH, QuadCopy& out) {
    int ring[4];
    if (!ringOrder(indices, ring)) return false;
    for (int i = 0; i < 4; ++i) out.corners[i] = v[ring[i]].position;
    if (!isRectangle(out.corners)) return false;
    out.color = v[ring[0]].color;
    for (int i = 1; i < 4; ++i)
        if (!sameColor(v[ring[i]].color, out.color)) return false;

    // Texture corners around the ring: opposite corners differ in both
    // coordinates, neighbours in exactly one.
    const SDL_FPoint* uv[4];
    for (int i = 0; i < 4; ++i) uv[i] = &v[ring[i]].tex_coord;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint &a = *uv[i], &b = *uv[(i + 1) % 4], &c = *uv[(i + 2) % 4];
        if ((a.x == b.x) == (a.y == b.y) || a.x == c.x || a.y == c.y) return false;
    }
    int topLeft = 0;
    for (int i = 1; i < 4; ++i)
        if (uv[i]->x <= uv[topLeft]->x && uv[i]->y <= uv[topLeft]->y) topLeft = i;
    int next = (topLeft + 1) % 4, prev = (topLeft + 3) % 4;
    // Along +u from the texture's top-left corner, and along +v.
    int alongU = uv[next]->y == uv[topLeft]->y ? next : prev;
    int alongV = alongU == next ? prev : next;
    const SDL_FPoint o = out.corners[topLeft], pu = out.corners[alongU], pv = out.corners[alongV];
    float ux = pu.x - o.x, uy = pu.y - o.y, vx = pv.x - o.x, vy = pv.y - o.y;
    float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
    const SDL_FPoint far = out.corners[(topLeft + 2) % 4];
    // The middle of the diagonal is the centre, and half the size back from it is the unturned
    // box. Corners (10,0), (10,20), (0,20), (0,0) give a 20 x 10 box at (-5,5), turned 90 degrees.
    out.box = {(o.x + far.x - w) * 0.5f, (o.y + far.y - h) * 0.5f, w, h};
    out.degrees = std::atan2(double(uy), double(ux)) * kDegreesPerRadian;
    // Mirroring along x shows up as a half turn plus this flip, which together give the same
    // picture.
    out.flipVertical = ux * vy - uy * vx < 0.f;
    out.origin = o;
    out.rowEnd = pu;
    out.columnEnd = pv;
    out.straight = uy == 0.f && vx == 0.f;
    out.mirrorX = ux < 0.f;
    out.mirrorY = vy < 0.f;

    const SDL_FPoint &t0 = *uv[topLeft], &t2 = *uv[(topLeft + 2) % 4];
    int x0 = int(std::lround(t0.x * float(textureW))), x1 = int(std::lround(t2.x * float(textureW)));
    int y0 = int(std::lround(t0.y * float(textureH))), y1 = int(std::lround(t2.y * float(textureH)));
    // At least one texel each way, even where both edges round to the same texel.
    out.source = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    return true;
}

}  // namespace eng
