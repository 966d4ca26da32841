/*
 * Scales each axis on its own and flips y, so the window's bottom-left corner becomes the design
 * origin.
 */
#include "engine/app/WindowMapping.h"

namespace eng {

Vec2 windowToDesign(Vec2 windowPoint, Size windowSize, Size designSize) {
    // The negated tests catch NaN as well.
    if (!(windowSize.width > 0.f) || !(windowSize.height > 0.f)) return {};
    return {windowPoint.x * designSize.width / windowSize.width,
            (windowSize.height - windowPoint.y) * designSize.height / windowSize.height};
}

}  // namespace eng
