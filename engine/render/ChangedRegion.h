// Where two frames' pictures can differ, for redrawing only there: the
// commands of one frame that the other lacks, or has with other values,
// mark their boxes; boxes that meet are joined, and each grows until it
// cuts no command of the new frame that a backend may scale as a whole
// picture, since a cut one would be sampled from the cut on.
// Required for: UnchangedFrames.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/FrameRecord.h"
#include "engine/render/OutputPixels.h"

namespace eng {

// The regions of `area` to redraw when both frames share their commands
// before `first` and those are not drawn again; none at all when the
// pictures are the same. Nothing when only a whole frame will do (a clip
// or its stencil changed, or the regions would cover most of the area).
std::optional<std::vector<PixelBox>> changedRegions(const FrameRecord& now, const FrameRecord& before,
                                                    size_t first, const OutputMapping& mapping,
                                                    const PixelBox& area);

// How many commands from the start both frames share.
size_t sharedHead(const FrameRecord& a, const FrameRecord& b);

}  // namespace eng
