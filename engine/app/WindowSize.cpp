#include "engine/app/WindowSize.h"

#include <algorithm>

#include "engine/render/Letterbox.h"

namespace eng {

namespace {
bool known(Size s) { return s.width >= 1.f && s.height >= 1.f; }
}  // namespace

Size chooseWindowSize(Size usable, Size requested, Size design, std::optional<Size> remembered) {
    Size bound = remembered ? *remembered : requested;
    if (known(usable)) bound = {std::min(bound.width, usable.width), std::min(bound.height, usable.height)};
    // The user's own size may have any shape; the first one has the design's.
    if (remembered) return bound;
    Rect box = letterbox(bound, design);
    return known(box.size) ? box.size : bound;
}

}  // namespace eng
