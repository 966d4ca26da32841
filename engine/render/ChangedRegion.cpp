#include "engine/render/ChangedRegion.h"

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {

// Beyond this share of the area a whole frame costs less than parts.
constexpr int64_t kMostPercent = 70;
// Each region replays the frame's commands once.
constexpr size_t kMostRegions = 12;

// Marks the boxes of commands [from, to); false for a command that is not
// a plain drawing, whose change reaches further than its box.
bool markChanged(const FrameRecord& record, size_t from, size_t to, const OutputMapping& mapping,
                 const PixelBox& area, std::vector<PixelBox>& regions) {
    for (size_t i = from; i < to; ++i) {
        if (!record.drawsOnPicture(i)) return false;
        PixelBox box = record.bounds(i, mapping).intersect(area);
        if (!box.empty()) regions.push_back(box);
    }
    return true;
}

bool markDifferences(const FrameRecord& now, const FrameRecord& before, size_t first, const OutputMapping& m,
                     const PixelBox& area, std::vector<PixelBox>& regions) {
    size_t n = now.size(), b = before.size();
    if (n == b) {
        // The same structure, most likely: command against command.
        for (size_t i = first; i < n; ++i)
            if (!now.sameCommand(i, before, i) && (!markChanged(now, i, i + 1, m, area, regions) ||
                                                   !markChanged(before, i, i + 1, m, area, regions)))
                return false;
        return true;
    }
    size_t head = first;
    while (head < n && head < b && now.sameCommand(head, before, head)) ++head;
    size_t tail = 0;
    while (head + tail < n && head + tail < b && now.sameCommand(n - 1 - tail, before, b - 1 - tail)) ++tail;
    return markChanged(now, head, n - tail, m, area, regions) &&
           markChanged(before, head, b - tail, m, area, regions);
}

// Joins regions that meet until none do; true when any were joined.
bool joinMeeting(std::vector<PixelBox>& regions) {
    bool joined = false;
    for (size_t i = 0; i < regions.size(); ++i)
        for (size_t j = i + 1; j < regions.size();) {
            if (regions[i].overlaps(regions[j])) {
                regions[i] = regions[i].unite(regions[j]);
                regions.erase(regions.begin() + long(j));
                joined = true;
                j = i + 1;
            } else {
                ++j;
            }
        }
    return joined;
}

// Grows each region over the boxes from `first` on that it would cut.
bool growOverCut(const FrameRecord& record, size_t first, const OutputMapping& mapping, const PixelBox& area,
                 std::vector<PixelBox>& regions) {
    bool grown = false;
    for (size_t i = first; i < record.size(); ++i) {
        if (!record.drawsOnPicture(i) || !record.sampledAsBox(i)) continue;
        PixelBox box = record.bounds(i, mapping).intersect(area);
        for (PixelBox& region : regions)
            if (box.overlaps(region) && !region.contains(box)) {
                region = region.unite(box);
                grown = true;
            }
    }
    return grown;
}

int64_t covered(const std::vector<PixelBox>& regions) {
    int64_t sum = 0;
    for (const PixelBox& r : regions) sum += int64_t(r.w) * r.h;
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
    std::vector<PixelBox> regions;
    if (!markDifferences(now, before, first, mapping, area, regions)) return std::nullopt;
    joinMeeting(regions);
    while (growOverCut(now, first, mapping, area, regions) | joinMeeting(regions)) {
    }
    if (regions.size() > kMostRegions || covered(regions) * 100 > int64_t(area.w) * area.h * kMostPercent)
        return std::nullopt;
    return regions;
}

}  // namespace eng
