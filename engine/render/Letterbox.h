// Where the design area goes in an output that keeps the design's shape:
// the largest rectangle of the design's aspect that fits, centred, in whole
// pixels (origin top-left, y down). What is left over are the bars.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

// An empty box for an empty output or design.
Rect letterbox(Size output, Size design);

}  // namespace eng
