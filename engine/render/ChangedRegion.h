// Where two frames' pictures can differ, for redrawing only there: the
// commands of one frame that the other lacks, or has with other values,
// mark their boxes on a grid of small tiles; the marked tiles make a few
// rectangles, joined further where one pass over the commands for both
// costs less than two (they overlap much, or lie close). A
// backend that redraws in part draws a command cut by a region exactly as
// the whole command there, so regions stay as tight as the change.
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

// How many commands from the start both frames share exactly. (Pictures
// drawn alike do not count: the saved backdrop would follow them about.)
size_t sharedHead(const FrameRecord& a, const FrameRecord& b);

}  // namespace eng
