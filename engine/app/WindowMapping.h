// Maps window points (pixels, y down, origin top-left) to design pixels
// (y up, origin bottom-left) for an exact-fit stretch of the design area
// over the whole window.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

// A degenerate window maps everything to the design origin.
Vec2 windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize);

}  // namespace eng
