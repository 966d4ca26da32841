// Places boxes left to right in rows of a fixed width, a new row when one is
// full. Glyphs of one font are nearly the same height, so rows waste little.
// Required for: the bitmap-font builder.
#pragma once

#include <vector>

namespace fontgen {

struct BoxSize {
    int width = 0;
    int height = 0;
};

struct Packing {
    // Top-left corner of each box, in input order.
    struct Spot {
        int x = 0;
        int y = 0;
    };
    std::vector<Spot> spots;
    // Pixels used from the top, the last row's spacing included.
    int height = 0;
};

// `spacing` transparent pixels separate boxes and surround the whole set, so
// filtering at a box edge never picks up a neighbour. A box wider than the
// row gets a row of its own; an empty box takes no space and sits at (0, 0).
Packing packRows(const std::vector<BoxSize>& boxes, int rowWidth, int spacing);

}  // namespace fontgen
