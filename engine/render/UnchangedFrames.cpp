#include "engine/render/UnchangedFrames.h"

#include <utility>

#include "engine/render/ChangedRegion.h"

namespace eng {

void UnchangedFrames::endFrame() {
    Size size = inner_.outputSize();
    bool comparable = valid_ && size == shownSize_;
    lastPassed_ = !comparable || !(current_ == shown_);
    if (!lastPassed_) {
        ++skipped_;
        return;
    }
    Color4B a = current_.clear(), b = shown_.clear();
    bool sameStart = comparable && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    OutputMapping mapping;
    PixelBox area;
    bool inPart = inner_.redrawsInPart(mapping, area);
    size_t shared = sameStart ? sharedHead(current_, shown_) : 0;
    if (!sameStart || !inPart || !drawPart(shared, mapping, area))
        drawWhole(shared, sameStart && shared >= backdropAt_);
    std::swap(current_, shown_);
    shownSize_ = size;
    valid_ = true;
}

// The backdrop is saved where the frames stop sharing commands (or before,
// where the backend can stop between them); the one saved before serves
// as long as it holds the same commands.
void UnchangedFrames::drawWhole(size_t shared, bool backdropHolds) {
    size_t at = shared;
    while (at > 0 && !current_.cleanBreakBefore(at)) --at;
    current_.replay(inner_, backdropHolds && at == backdropAt_ ? FrameRecord::kNoSave : at);
    backdropAt_ = at;
}

bool UnchangedFrames::drawPart(size_t shared, const OutputMapping& mapping, const PixelBox& area) {
    if (shared < backdropAt_) return false;
    // More shared than the backdrop holds: a whole frame saves a deeper one.
    size_t deeper = shared;
    while (deeper > backdropAt_ && !current_.cleanBreakBefore(deeper)) --deeper;
    if (deeper > backdropAt_) return false;
    std::optional<std::vector<PixelBox>> regions =
        changedRegions(current_, shown_, backdropAt_, mapping, area);
    if (!regions) return false;
    for (const PixelBox& region : *regions) current_.replayPart(inner_, backdropAt_, region, mapping);
    inner_.showParts();
    ++inPart_;
    return true;
}

}  // namespace eng
