// The picture vocabulary of our skeletons and particles: each description
// names a motif per picture ("glow", "batwing", "text" ...) with its size
// and colours, and the drawer for that motif paints it.
// Required for: the sheet and picture writers.
#pragma once

#include <cairo.h>

#include <string>

namespace skel {

struct Hint {
    std::string motif;
    int w = 1, h = 1;
    std::string c1 = "#ffffff", c2;
    std::string text;
    // 0..1 along a frame animation; 0 for still pictures.
    double progress = 0;
};

// False for an unknown motif (the picture is then left transparent).
bool drawMotif(cairo_t* cr, const Hint& hint);
bool isKnownMotif(const std::string& motif);

}  // namespace skel
