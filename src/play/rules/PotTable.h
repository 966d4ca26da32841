// The five pots at the bottom of the play screen, in pixels of the
// 720-pixel-wide design layout (not scaled with the screen width).
#pragma once

#include <array>

namespace pots {

inline constexpr int kCount = 5;
// Pot i spans [kBoundaries[i], kBoundaries[i + 1]).
inline constexpr std::array<float, kCount + 1> kBoundaries{0.f, 155.f, 293.f, 425.f, 562.f, 720.f};
inline constexpr std::array<float, kCount> kCentreX{73.f, 221.f, 357.f, 492.f, 641.f};
// A falling bubble below this y has entered a pot.
inline constexpr float kEntryY = 170.f;
// Bat and pot-marker contacts after which a bubble above the pots counts as stuck.
inline constexpr int kStuckContacts = 4;

}  // namespace pots
