/*
 * Keeps a frame's draw and clip commands in flat arrays, compares them with another frame's, and
 * issues them again whole or in part. Drawings append to shared vertex and index arrays and hold
 * offsets into them, so begin() must empty everything before a new frame is added in drawing
 * order. While commands arrive, the stack of open clips stamps them with a depth and a stencil
 * flag; comparing, finding breaks and replaying a part all read those stamps. The geometry queries
 * turn design points into output pixels with one formula, y flipped.
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/OutputPixels.h"
#include "engine/res/Texture.h"

namespace eng {

namespace {

bool sameColor(Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Bit for bit, so a NaN compares equal to itself and -0 differs from 0:
// what matters is whether the backend would be given the same input.
template <typename T>
bool sameBits(const std::vector<T>& a, size_t first, const std::vector<T>& b, size_t otherFirst,
              size_t count) {
    // An empty range is equal without a memcmp, since the data of an empty vector may be null.
    return count == 0 || std::memcmp(a.data() + first, b.data() + otherFirst, count * sizeof(T)) == 0;
}

// The output pixels a set of design points may touch.
struct Extent {
    // Starts inside out so that the first point sets all four sides; box() therefore needs at
    // least one point added.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;

    void add(Vec2 p, const OutputMapping& m) {
        float x = p.x * m.scale.x, y = m.flipY - p.y * m.scale.y;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    PixelBox box() const {
        // Far off or not a number: anything may be touched.
        constexpr float kFar = float(1 << 22);
        // The limit also keeps the conversions to int below in range.
        if (!(minX > -kFar && maxX < kFar && minY > -kFar && maxY < kFar))
            return {-(1 << 22), -(1 << 22), 1 << 23, 1 << 23};
        // Rounds outwards, then adds the margin: x from 10.3 to 20.6 gives 8 to 23, a width of 15.
        int x0 = int(std::floor(minX)) - kRoundingMargin, y0 = int(std::floor(minY)) - kRoundingMargin;
        int x1 = int(std::ceil(maxX)) + kRoundingMargin, y1 = int(std::ceil(maxY)) + kRoundingMargin;
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace

// Also forgets clips left open, so depths start at 0 again.
void FrameRecord::begin(Color4B clear) {
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    open_.clear();
}

void FrameRecord::add(Command c) {
    // Taken before the stack changes, so a BeginStencil carries the depth outside its own clip,
    // while its BeginClipContent and EndClip count that clip too: 0, 1, 1 for an outermost one.
    // replayPart and cleanBreakBefore depend on this.
    c.depth = uint16_t(std::min<size_t>(open_.size(), UINT16_MAX));
    c.onStencil = !open_.empty() && open_.back();
    switch (c.kind) {
        case Kind::Triangles:
            break;
        case Kind::BeginStencil:
            open_.push_back(true);
            break;
        case Kind::BeginClipContent:
            // The clip stays open, but drawings from here on no longer count as its stencil.
            if (!open_.empty()) open_.back() = false;
            break;
        case Kind::EndClip:
            if (!open_.empty()) open_.pop_back();
            break;
    }
    commands_.push_back(c);
}

void FrameRecord::addTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
    // Such a call leaves no command, so a Triangles command has at least one vertex and one index,
    // which Extent needs.
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    Command c;
    c.blend = blend;
    c.texture = texture;
    // Comparisons read this id and not the pointer; 0 stands for no texture.
    c.textureId = texture ? texture->id() : 0;
    // Offsets are read before the arrays grow. The indices stay relative to the command's own
    // first vertex, so the same drawing compares equal wherever it lies in the arrays.
    c.firstVertex = uint32_t(vertices_.size());
    c.vertexCount = uint32_t(vertexCount);
    c.firstIndex = uint32_t(indices_.size());
    c.indexCount = uint32_t(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    add(c);
}

void FrameRecord::addBeginStencil(bool inverted, float alphaThreshold) {
    Command c;
    c.kind = Kind::BeginStencil;
    c.inverted = inverted;
    c.alphaThreshold = alphaThreshold;
    add(c);
}

void FrameRecord::addBeginClipContent() {
    Command c;
    c.kind = Kind::BeginClipContent;
    add(c);
}

void FrameRecord::addEndClip() {
    Command c;
    c.kind = Kind::EndClip;
    add(c);
}

// Leaves out the texture pointer and the two offsets: an added command earlier in the frame shifts
// the offsets of later drawings that are otherwise unchanged.
bool FrameRecord::Command::sameAs(const Command& o) const {
    return kind == o.kind && blend == o.blend && inverted == o.inverted &&
           std::memcmp(&alphaThreshold, &o.alphaThreshold, sizeof alphaThreshold) == 0 &&
           textureId == o.textureId && vertexCount == o.vertexCount && indexCount == o.indexCount &&
           onStencil == o.onStencil && depth == o.depth;
}

bool FrameRecord::sameCommand(size_t i, const FrameRecord& other, size_t j) const {
    const Command &a = commands_[i], &b = other.commands_[j];
    // sameAs goes first because it proves the counts equal, which keeps both memory comparisons
    // inside the other record's arrays.
    return a.sameAs(b) && sameBits(vertices_, a.firstVertex, other.vertices_, b.firstVertex, a.vertexCount) &&
           sameBits(indices_, a.firstIndex, other.indices_, b.firstIndex, a.indexCount);
}

bool FrameRecord::drawnAlike(size_t i, const FrameRecord& other, size_t j, const OutputMapping& m) const {
    if (sameCommand(i, other, j)) return true;
    const Command &a = commands_[i], &b = other.commands_[j];
    // Rounding alike is only enough for textured pairs of triangles outside any clip, on a backend
    // that snaps; anything else must match bit for bit.
    if (!m.snapsPictures || !a.sameAs(b) || a.kind != Kind::Triangles || a.textureId == 0 || a.depth != 0 ||
        a.indexCount % 6 != 0 ||
        !sameBits(indices_, a.firstIndex, other.indices_, b.firstIndex, a.indexCount))
        return false;
    const Vertex* va = vertices_.data() + a.firstVertex;
    const Vertex* vb = other.vertices_.data() + b.firstVertex;
    for (uint32_t k = 0; k < a.vertexCount; ++k) {
        if (!sameColor(va[k].color, vb[k].color) || std::memcmp(&va[k].uv, &vb[k].uv, sizeof(Vec2)) != 0)
            return false;
        // At scale 1, corners at x 10.2 and 10.4 both round to 10 and pass; 10.4 and 10.6 give 10
        // and 11 and fail.
        if (roundedEdge(va[k].pos.x * m.scale.x) != roundedEdge(vb[k].pos.x * m.scale.x) ||
            roundedEdge(m.flipY - va[k].pos.y * m.scale.y) != roundedEdge(m.flipY - vb[k].pos.y * m.scale.y))
            return false;
    }
    // Both frames are checked, since a slight tilt in one of them can vanish in the rounding
    // above.
    return straightPictures(i, m) && other.straightPictures(j, m);
}

bool FrameRecord::straightPictures(size_t i, const OutputMapping& m) const {
    const Command& c = commands_[i];
    const Vertex* v = vertices_.data() + c.firstVertex;
    const int* index = indices_.data() + c.firstIndex;
    for (uint32_t q = 0; q + 6 <= c.indexCount; q += 6) {
        Extent extent;
        for (uint32_t e = q; e < q + 6; ++e) {
            if (index[e] < 0 || uint32_t(index[e]) >= c.vertexCount) return false;
            const Vertex& p = v[index[e]];
            extent.add(p.pos, m);
            float x = p.pos.x * m.scale.x, y = m.flipY - p.pos.y * m.scale.y;
            // Texture rows along x, columns along y: corners sharing a texture
            // coordinate share that output coordinate, and no others do.
            for (uint32_t f = q; f < q + 6; ++f) {
                const Vertex& o = v[index[f]];
                float ox = o.pos.x * m.scale.x, oy = m.flipY - o.pos.y * m.scale.y;
                // Exact comparison, so the smallest tilt fails: two corners with the same v at y
                // 50 and 50.25 are refused. So is a quarter turn, where corners sharing u share y
                // instead of x.
                if ((p.uv.x == o.uv.x) != (x == ox) || (p.uv.y == o.uv.y) != (y == oy)) return false;
            }
        }
        // Far from a sliver, which a backend may take for no picture.
        if (!(extent.maxX - extent.minX >= 0.5f && extent.maxY - extent.minY >= 0.5f)) return false;
    }
    return true;
}

bool FrameRecord::drawsOnPicture(size_t i) const {
    return commands_[i].kind == Kind::Triangles && !commands_[i].onStencil;
}

bool FrameRecord::cleanBreakBefore(size_t i) const {
    if (i == 0) return true;
    if (i > commands_.size()) return false;
    // The end of the record is a clean break only when no clip is left open.
    if (i == commands_.size()) return open_.empty();
    const Command &before = commands_[i - 1], &c = commands_[i];
    // Only an outermost clip counts; a nested one begins inside another's stencil or content.
    if (c.kind == Kind::BeginStencil) return c.depth == 0;
    if (c.kind != Kind::Triangles || c.onStencil) return false;
    if (before.kind != Kind::Triangles) return true;
    return before.textureId != c.textureId || before.blend != c.blend;
}

PixelBox FrameRecord::bounds(size_t i, const OutputMapping& m) const {
    const Command& c = commands_[i];
    if (c.kind != Kind::Triangles) return {};
    Extent e;
    // Takes in the command's vertices whether or not an index uses them.
    for (uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) e.add(vertices_[v].pos, m);
    return e.box();
}

void FrameRecord::pieceBounds(size_t i, const OutputMapping& m, std::vector<PixelBox>& out) const {
    const Command& c = commands_[i];
    if (c.kind != Kind::Triangles) return;
    // Pictures come as pairs of triangles, shapes as fans.
    uint32_t piece = c.indexCount % 6 == 0 ? 6 : 3;
    // 12 indices make two boxes of 6 and 9 make three of 3; a count that is not whole triangles
    // gets one box for the command.
    if (c.indexCount % 3 != 0) {
        out.push_back(bounds(i, m));
        return;
    }
    for (uint32_t k = 0; k < c.indexCount; k += piece) {
        Extent e;
        for (uint32_t j = k; j < k + piece; ++j) {
            int index = indices_[c.firstIndex + j];
            if (index < 0 || uint32_t(index) >= c.vertexCount) {
                // Boxes already added stay in `out`; this one covers the whole command.
                out.push_back(bounds(i, m));
                return;
            }
            e.add(vertices_[c.firstVertex + uint32_t(index)].pos, m);
        }
        out.push_back(e.box());
    }
}

bool FrameRecord::outputTriangles(size_t i, const OutputMapping& m, std::vector<Vec2>& out) const {
    const Command& c = commands_[i];
    if (c.kind != Kind::Triangles || c.indexCount % 3 != 0) return false;
    for (uint32_t j = 0; j < c.indexCount; ++j) {
        int index = indices_[c.firstIndex + j];
        if (index < 0 || uint32_t(index) >= c.vertexCount) return false;
        Vec2 p = vertices_[c.firstVertex + uint32_t(index)].pos;
        // No margin is added here, unlike in bounds(); markChanged passes kRoundingMargin to
        // markTriangles instead.
        out.push_back({p.x * m.scale.x, m.flipY - p.y * m.scale.y});
    }
    return true;
}

bool FrameRecord::operator==(const FrameRecord& other) const {
    if (!sameColor(clear_, other.clear_) || commands_.size() != other.commands_.size() ||
        vertices_.size() != other.vertices_.size() || indices_.size() != other.indices_.size())
        return false;
    // Equal counts command by command also mean equal offsets, so the vertex and index arrays can
    // then be compared whole.
    for (size_t i = 0; i < commands_.size(); ++i)
        if (!commands_[i].sameAs(other.commands_[i])) return false;
    return sameBits(vertices_, 0, other.vertices_, 0, vertices_.size()) &&
           sameBits(indices_, 0, other.indices_, 0, indices_.size());
}

void FrameRecord::replay(Renderer& renderer, size_t saveAt) const {
    renderer.beginFrame(clear_);
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (i == saveAt) renderer.saveBackdrop();
        issue(renderer, commands_[i]);
    }
    // A save at size() comes after the last command but still inside the frame; kNoSave matches
    // neither test.
    if (saveAt == commands_.size()) renderer.saveBackdrop();
    renderer.endFrame();
}

void FrameRecord::replayPart(Renderer& renderer, size_t first, const PixelBox& region,
                             const OutputMapping& mapping) const {
    renderer.beginFrameInside(region);
    // The clips still open at `first` are opened again, stencils and all.
    std::vector<size_t> open;
    // Leaves the starts of the clips still open at `first`, outermost first; clips ended before it
    // have been popped.
    for (size_t i = 0; i < first && i < commands_.size(); ++i) {
        if (commands_[i].kind == Kind::BeginStencil) open.push_back(i);
        if (commands_[i].kind == Kind::EndClip && !open.empty()) open.pop_back();
    }
    for (size_t start : open)
        for (size_t i = start; i < first; ++i) {
            issue(renderer, commands_[i]);
            // Stops at the clip's own content marker, one deeper than its start. A clip nested in
            // the stencil has its marker at two deeper, so it is issued whole. Content drawn
            // before `first` is not repeated.
            if (commands_[i].kind == Kind::BeginClipContent &&
                commands_[i].depth == commands_[start].depth + 1)
                break;
        }
    for (size_t i = first; i < commands_.size(); ++i)
        if (!drawsOnPicture(i) || bounds(i, mapping).overlaps(region)) issue(renderer, commands_[i]);
    renderer.endFrame();
}

void FrameRecord::issue(Renderer& renderer, const Command& c) const {
    switch (c.kind) {
        case Kind::Triangles:
            renderer.drawTriangles(c.texture, vertices_.data() + c.firstVertex, int(c.vertexCount),
                                   indices_.data() + c.firstIndex, int(c.indexCount), c.blend);
            break;
        case Kind::BeginStencil:
            renderer.beginStencil(c.inverted, c.alphaThreshold);
            break;
        case Kind::BeginClipContent:
            renderer.beginClipContent();
            break;
        case Kind::EndClip:
            renderer.endClip();
            break;
    }
}

}  // namespace eng
