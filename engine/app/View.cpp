/*
 * Keeps the process's one View in a function-local static and ignores sizes and zooms that no
 * window could have. Pointers and references from current() or create() are valid only until the
 * next create() or destroy().
 */
#include "engine/app/View.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
std::unique_ptr<View>& slot() {
    static std::unique_ptr<View> view;
    return view;
}
}  // namespace

View* View::current() { return slot().get(); }

View& View::create(const std::string& title) {
    slot().reset(new View(title));
    return *slot();
}

void View::destroy() { slot().reset(); }

void View::setFrameSize(Size size) {
    if (size.width > 0.f && size.height > 0.f && std::isfinite(size.width) && std::isfinite(size.height))
        frameSize_ = size;
}

void View::setFrameZoomFactor(float zoom) {
    if (zoom > 0.f && std::isfinite(zoom)) zoom_ = zoom;
}

namespace {
// Keeps absurd zooms from asking SDL for a window no screen can hold.
float windowSide(float frame, float zoom) { return std::clamp(std::round(frame * zoom), 1.f, 16384.f); }
}  // namespace

// Sides are rounded to whole pixels: the default 720 x 1280 at zoom 0.7 gives 504 x 896.
Size View::windowSize() const {
    return {windowSide(frameSize_.width, zoom_), windowSide(frameSize_.height, zoom_)};
}

}  // namespace eng
