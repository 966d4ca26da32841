// The level map's pure rules of placement: where a level button sits in
// the scroll content, which buttons are built at once around the focus
// level, how far to scroll to show a level and which decoration page a
// scroll position shows. Units are design pixels of the map's content.
#pragma once

#include "engine/core/Geometry.h"

class MapGeometry {
public:
    // Height of one map page and number of decoration groups (pages 1..7).
    static constexpr int kPageHeight = 1280;
    static constexpr int kDecorationGroups = 7;
    static constexpr int kDecorationTagBase = 330000;

    // Indices [first, last) of the buttons built at once.
    struct Range {
        int first = 0;
        int last = 0;
    };

    // Button index i (level i + 1) from its map-table row: x, y within its
    // page, page number. The anchor point of the button.
    static eng::Vec2 buttonPosition(int index, float x, float y, int page);
    // About thirty buttons either side of the focus level (1-based), within
    // the unlocked level's range.
    static Range immediateRange(int focus, int unlocked);
    // Vertical scroll percent (0 top, 100 bottom) that puts content height
    // `y` 365 px above the bottom of the screen, for a map whose content is
    // 6968 × scale px taller than the view (scale = visible width / 720).
    static float focusScrollPercent(float y, float visibleWidth);
    // The page shown at inner-container height `innerY` (0 at the bottom,
    // negative further up).
    static int decorationPage(float innerY);
    // Tag of row `indexInGroup` of decoration group `group`.
    static int decorationTag(int indexInGroup, int group) {
        return indexInGroup + 100 * group + kDecorationTagBase;
    }
    // The gate (1..10) that bars `level`, or 0 when it is no gate level.
    static int gateOf(int level);
    // Content height of a decoration row on `page` (1..7) at `y` within it.
    static float decorationY(float y, int page) { return y + float(page - 1) * kPageHeight - 245.f; }
};
