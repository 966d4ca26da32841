// The size of the first window. It keeps the design's shape, as tall as the
// display's usable area allows and never larger than the view asks; a size
// remembered from the last run wins but is kept on the display.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace eng {

// `usable`: the display's usable area, empty when unknown; `requested`: the
// view's window size; `design`: the design area's size (its shape).
Size chooseWindowSize(Size usable, Size requested, Size design, std::optional<Size> remembered);

}  // namespace eng
