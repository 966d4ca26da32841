/*
 * Walks the boxes once with a running cursor, so input order decides both the rows and the index
 * of each spot.
 */
#include "tools/fontgen/ShelfPacker.h"

#include <algorithm>

namespace fontgen {

Packing packRows(const std::vector<BoxSize>& boxes, int rowWidth, int spacing) {
    Packing p;
    int x = spacing, y = spacing, rowHeight = 0;
    for (const BoxSize& b : boxes) {
        if (b.width == 0 || b.height == 0) {
            p.spots.push_back({0, 0});
            continue;
        }
        // Testing x first keeps an over-wide box from wrapping off a row that is still empty.
        if (x > spacing && x + b.width + spacing > rowWidth) {
            x = spacing;
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        p.spots.push_back({x, y});
        x += b.width + spacing;
        rowHeight = std::max(rowHeight, b.height);
    }
    p.height = y + rowHeight + spacing;
    return p;
}

}  // namespace fontgen
