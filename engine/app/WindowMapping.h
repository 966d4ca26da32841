// Maps window points (y down, origin top-left) to design pixels (y up,
// origin bottom-left). The design area fills the window's letterbox (the
// largest rectangle of the design's shape, centred) with an exact fit.
// Points on the bars map outside the design area, not onto its edge, so a
// click there hits no widget, and a drag that leaves the picture goes on
// in a straight line.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

// A degenerate window maps everything to the design origin.
Vec2 windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize);

}  // namespace eng
