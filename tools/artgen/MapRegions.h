// The regions the map's path climbs through, twenty levels each: every one
// has its own sky, the props standing in the bays of its turns and one
// landmark, so the player sees the world change as they go.
// Required for: the map tiles and their scenery.
#pragma once

#include <array>
#include <cstdint>

namespace art {

enum class Prop { Mushrooms, Pines, Crystals, Bottles, Lanterns, Clouds, Candy, IcePeaks, Island };
enum class Landmark {
    Toadstool,
    ElderTree,
    CrystalSpire,
    Cauldron,
    Lighthouse,
    CloudCastle,
    Lollipops,
    IcePalace,
    Observatory,
    Aurora
};

struct MapRegion {
    uint32_t sky;     // the sky's colour in the middle of the region
    uint32_t haze;    // the nebulae drifting in it
    uint32_t accent;  // the glow of its props and the runes of its stones
    std::array<Prop, 2> props;
    Landmark landmark;
};

inline constexpr int kLevelsPerRegion = 20;
inline constexpr int kRegions = 10;

const std::array<MapRegion, kRegions>& mapRegions();
// The region of a 1-based level; levels past the table stay in the last one.
int regionOfLevel(int level);

}  // namespace art
