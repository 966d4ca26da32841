// Damage kept on a grid of small square tiles: many small changed boxes
// scattered over a screen (the bones of a figure, a row of stars) cover far
// fewer tiles than their bounding box, and marked tiles merge into a few
// rectangles to redraw, each shrunk to what was marked inside it.
// Required for: ChangedRegion.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/OutputPixels.h"

namespace eng {

// Disjoint rectangles, top to bottom then left to right, that together
// hold every pixel of `boxes` inside `area`. Tiles of `tile` pixels start at
// the area's corner; runs of marked tiles in a row become one rectangle,
// which grows down while the row below marks the same columns.
std::vector<PixelBox> tiledCover(const std::vector<PixelBox>& boxes, const PixelBox& area, int tile);

// Adds to `out`, tile by tile, the parts of `area` that triangles (three
// output points each) may touch when drawn: the pixels within `margin` of
// them, in the tiles they come that near. False, adding nothing, for
// corners too far off or not numbers, whose reach is not known.
bool markTriangles(const std::vector<Vec2>& corners, const PixelBox& area, int tile, int margin,
                   std::vector<PixelBox>& out);

}  // namespace eng
