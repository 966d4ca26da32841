// Collision categories of the play screen's physics and the scale between
// screen pixels and physics metres. Falling bubbles never collide with each
// other, which keeps a shower of them cheap.
#pragma once

#include <cstdint>

namespace physics {

inline constexpr uint16_t kWall = 1;
inline constexpr uint16_t kFalling = 2;
inline constexpr uint16_t kBat = 4;
inline constexpr uint16_t kPotMarker = 8;
inline constexpr uint16_t kFallingMask = kWall | kBat | kPotMarker;  // 13
inline constexpr uint16_t kDefaultMask = 0xFFFF;

// Screen pixels per metre, both ways.
inline constexpr float kPixelsPerMetre = 32.f;

}  // namespace physics
