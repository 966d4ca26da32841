// What stands in the bays of the map's path: the small props every region
// scatters at its turns and the one landmark it is known by.
// Required for: the map tiles.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/artgen/Kit.h"
#include "tools/artgen/MapRegions.h"

namespace art {

// A prop standing on (x, y), `s` its scale, glowing in `accent`.
void drawProp(cairo_t* cr, Prop prop, double x, double y, double s, const Rgba& accent, uint64_t seed);
// A landmark standing on (x, y), about 240 px wide and up to 300 px tall.
void drawLandmark(cairo_t* cr, Landmark mark, double x, double y, const Rgba& accent);

}  // namespace art
