// The sea-horse of the colour-changing bubble, in plain cairo so both picture
// generators draw the same creature: og_skelart in the bubble's colour
// animations, og_artgen on the bubble's falling pictures.
// Required for: the sea-horse motif (skelart), the sea-horse bubbles (artgen).
#pragma once

#include <cairo.h>

namespace skel {

struct SeaHorseTint {
    double r, g, b;  // the body's colour, 0..1
};

// Paints a sea-horse facing right, centred on (cx, cy) and `size` pixels
// from its centre to its crown; lit from the front, with a dark outline.
void paintSeaHorse(cairo_t* cr, double cx, double cy, double size, const SeaHorseTint& tint,
                   double alpha = 1);

}  // namespace skel
