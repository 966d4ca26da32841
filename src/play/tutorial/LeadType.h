// The guides of the first levels: which lead type a level shows, the
// panel picture of each and the cell its hole highlights. Types 0 to 3
// highlight a bubble and wait for a tap on it; types 4 to 6 explain a mode
// and close on any tap.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace tutorial {

enum LeadType {
    kLeadFirst = 0,
    kLeadRainbow = 1,
    kLeadFire = 2,
    kLeadMagic = 3,
    kLeadSave = 4,
    kLeadGhost = 5,
    kLeadBoss = 6,
};

inline constexpr int kLeadTypes = 7;

// The panel picture of `type`, or null for an unknown type.
const char* leadPicture(int type);
// The cell (column, row) the hole of `type` shows; nothing for the mode guides.
std::optional<eng::Vec2> leadCell(int type);
// Types without a hole close on any tap.
bool isHighlightGuide(int type);
// The lead type of a guided level; nothing for other levels.
std::optional<int> leadTypeOfLevel(int level);

}  // namespace tutorial
