/*
 * Scales a window point's offset from the letterbox's edges to design pixels, flipping y.
 */
#include "engine/app/WindowMapping.h"

#include "engine/render/Letterbox.h"

namespace eng {

Vec2 windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize) {
    Rect box = letterbox(windowSize, designSize);
    // Written negated so that NaN sides also stop here.
    if (!(box.size.width > 0.f) || !(box.size.height > 0.f)) return {};
    return {(windowPoint.x - box.minX()) * designSize.width / box.size.width,
            (box.maxY() - windowPoint.y) * designSize.height / box.size.height};
}

}  // namespace eng
