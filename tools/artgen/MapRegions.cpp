/*
 * Holds the fixed table of regions, and turns a level number into an index into that table.
 */
#include "tools/artgen/MapRegions.h"

#include <algorithm>

namespace art {

const std::array<MapRegion, kRegions>& mapRegions() {
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // order of the entries is the order of the climb. A missing entry would not stop the build: it
    // would be filled with zeros, which means black and the first landmark.
    static const std::array<MapRegion, kRegions> regions{{
        // Moonlit meadow.
        {0x3e1a5e, 0xc04cff, 0x4ae0c0, {Prop::Mushrooms, Prop::Crystals}, Landmark::Toadstool},
        // Firefly forest.
        {0x103a3e, 0x3ad0a0, 0xb8ff6a, {Prop::Pines, Prop::Mushrooms}, Landmark::ElderTree},
        // Crystal caves.
        {0x0e1c52, 0x3a8cff, 0x6ad8ff, {Prop::Crystals, Prop::IcePeaks}, Landmark::CrystalSpire},
        // Potion garden.
        {0x3a0c46, 0xff4cc0, 0xff6ad0, {Prop::Bottles, Prop::Mushrooms}, Landmark::Cauldron},
        // Lantern lake.
        {0x3a1630, 0xff8a4a, 0xffb04a, {Prop::Lanterns, Prop::Island}, Landmark::Lighthouse},
        // Cloud castle.
        {0x262e6e, 0x8ab0ff, 0xcfe0ff, {Prop::Clouds, Prop::Island}, Landmark::CloudCastle},
        // Candy hills.
        {0x4a1644, 0xff7ab0, 0xffc0dc, {Prop::Candy, Prop::Clouds}, Landmark::Lollipops},
        // Frost peaks.
        {0x0e2e54, 0x6ae0ff, 0xd8f6ff, {Prop::IcePeaks, Prop::Pines}, Landmark::IcePalace},
        // Star observatory.
        {0x0c0a34, 0x6a5cff, 0xffe08a, {Prop::Island, Prop::Crystals}, Landmark::Observatory},
        // Aurora heights under the school.
        {0x060a22, 0x3affb0, 0x8affd0, {Prop::Crystals, Prop::Island}, Landmark::Aurora},
    }};
    return regions;
}

// Levels 1 to 20 give 0, 21 gives 1 and 200 gives 9; 201 would give 10 and is held at 9. Zero and
// negative levels end up at 0.
int regionOfLevel(int level) { return std::clamp((level - 1) / kLevelsPerRegion, 0, kRegions - 1); }

}  // namespace art
