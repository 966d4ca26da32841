/*
 * Converts colours between float and 8-bit channels, clamping and rounding on the way to bytes, so
 * a byte colour survives the round trip unchanged.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
uint8_t toByte(float v) {
    if (!(v > 0.f)) return 0;  // also maps NaN to 0
    return static_cast<uint8_t>(std::lround(std::min(v, 1.f) * 255.f));
}
}  // namespace

Color4B Color4F::toColor4B() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

Color4F Color4F::fromColor4B(Color4B c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

}  // namespace eng
