#include "engine/render/ChangedRegion.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/TileDamage.h"

namespace eng {

namespace {

// Beyond this share of the area a whole frame costs less than parts.
constexpr int64_t kMostPercent = 70;
// Each region replays the frame's commands once; past this many, the
// regions closest to each other are joined.
constexpr size_t kMostRegions = 16;

// Side of the damage tiles, in output pixels.
constexpr int kTile = 16;

int64_t areaOf(const PixelBox& b) { return int64_t(b.w) * b.h; }

// About what a region's own pass over the frame's commands costs, in
// pixels drawn: two regions are drawn as one where that costs no more.
// Regions may overlap; each draws the whole frame's pixels there.
constexpr int64_t kRegionCost = 1024;

bool worthJoining(const PixelBox& a, const PixelBox& b) {
    return areaOf(a.unite(b)) <= areaOf(a) + areaOf(b) + kRegionCost;
}

// Marks the tiles that commands [from, to) may draw on, triangle by
// triangle (piece by piece where their corners are not known); false for a
// command that is not a plain drawing, whose change reaches further than
// its box.
bool markChanged(const FrameRecord& record, size_t from, size_t to, const OutputMapping& mapping,
                 const PixelBox& area, std::vector<PixelBox>& boxes) {
    thread_local std::vector<Vec2> corners;
    thread_local std::vector<PixelBox> pieces;
    for (size_t i = from; i < to; ++i) {
        if (!record.drawsOnPicture(i)) return false;
        corners.clear();
        if (record.outputTriangles(i, mapping, corners) &&
            markTriangles(corners, area, kTile, kRoundingMargin, boxes))
            continue;
        pieces.clear();
        record.pieceBounds(i, mapping, pieces);
        for (const PixelBox& piece : pieces) {
            PixelBox box = piece.intersect(area);
            if (!box.empty()) boxes.push_back(box);
        }
    }
    return true;
}

// Walks both frames along the commands they share in the same order; a
// pixel that no other command touches sees the same drawings in both. A
// command one frame lacks is found again within a few commands.
bool markDifferences(const FrameRecord& now, const FrameRecord& before, size_t first, const OutputMapping& m,
                     const PixelBox& area, std::vector<PixelBox>& boxes) {
    constexpr size_t kLookAhead = 16;
    size_t n = now.size(), b = before.size(), i = first, j = first;
    while (i < n && j < b) {
        if (now.drawnAlike(i, before, j, m)) {
            ++i;
            ++j;
            continue;
        }
        size_t addedNow = 0, goneBefore = 0;
        for (size_t k = 1; k <= kLookAhead && !addedNow && !goneBefore; ++k) {
            if (i + k < n && now.drawnAlike(i + k, before, j, m)) addedNow = k;
            if (!addedNow && j + k < b && now.drawnAlike(i, before, j + k, m)) goneBefore = k;
        }
        if (!goneBefore && !markChanged(now, i, i + std::max<size_t>(addedNow, 1), m, area, boxes))
            return false;
        if (!addedNow && !markChanged(before, j, j + std::max<size_t>(goneBefore, 1), m, area, boxes))
            return false;
        i += goneBefore ? 0 : std::max<size_t>(addedNow, 1);
        j += addedNow ? 0 : std::max<size_t>(goneBefore, 1);
    }
    return markChanged(now, i, n, m, area, boxes) && markChanged(before, j, b, m, area, boxes);
}

void joinWorthwhile(std::vector<PixelBox>& regions) {
    for (size_t i = 0; i < regions.size(); ++i)
        for (size_t j = i + 1; j < regions.size();) {
            if (worthJoining(regions[i], regions[j])) {
                regions[i] = regions[i].unite(regions[j]);
                regions.erase(regions.begin() + long(j));
                j = i + 1;
            } else {
                ++j;
            }
        }
}

// Joins the two regions whose union adds the fewest pixels.
void joinCheapest(std::vector<PixelBox>& regions) {
    size_t bestI = 0, bestJ = 1;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < regions.size(); ++i)
        for (size_t j = i + 1; j < regions.size(); ++j) {
            int64_t extra = areaOf(regions[i].unite(regions[j])) - areaOf(regions[i]) - areaOf(regions[j]);
            if (extra < best) {
                best = extra;
                bestI = i;
                bestJ = j;
            }
        }
    regions[bestI] = regions[bestI].unite(regions[bestJ]);
    regions.erase(regions.begin() + long(bestJ));
}

int64_t covered(const std::vector<PixelBox>& regions) {
    int64_t sum = 0;
    for (const PixelBox& r : regions) sum += areaOf(r);
    return sum;
}

}  // namespace

size_t sharedHead(const FrameRecord& a, const FrameRecord& b) {
    size_t n = std::min(a.size(), b.size()), i = 0;
    while (i < n && a.sameCommand(i, b, i)) ++i;
    return i;
}

std::optional<std::vector<PixelBox>> changedRegions(const FrameRecord& now, const FrameRecord& before,
                                                    size_t first, const OutputMapping& mapping,
                                                    const PixelBox& area) {
    if (first > now.size() || first > before.size()) return std::nullopt;
    thread_local std::vector<PixelBox> boxes;
    boxes.clear();
    if (!markDifferences(now, before, first, mapping, area, boxes)) return std::nullopt;
    std::vector<PixelBox> regions = tiledCover(boxes, area, kTile);
    joinWorthwhile(regions);
    while (regions.size() > kMostRegions) {
        joinCheapest(regions);
        joinWorthwhile(regions);
    }
    if (covered(regions) * 100 > areaOf(area) * kMostPercent) return std::nullopt;
    return regions;
}

}  // namespace eng
