#include "src/play/board/ShotRules.h"

#include <algorithm>
#include <set>

#include "engine/core/Expects.h"

namespace shotrules {

namespace {

constexpr float kTopLine = 0.90625f;   // of the screen height, less a radius
constexpr float kFloorLine = 0.1875f;  // of the screen height
constexpr float kNoBest = 10000.f;
// Nothing lies above the ceiling row outside the wheel.
constexpr int kCeilingRow = -1;

// One flood over the empty cells between the ceiling row and the start row.
class SurfaceFlood {
public:
    SurfaceFlood(const BubbleMap& map, int startRow) : map_(map), startRow_(startRow) {}

    // An empty cell not seen before joins `next`; a bubble joins the surface.
    void visit(eng::Vec2 cell, std::vector<CellKey>& next) {
        CellKey key = CellKey::of(cell);
        // The start row lies below every bubble; the flood has nothing to
        // find below it, and above the ceiling there are no cells.
        if (key.row > startRow_ || key.row < kCeilingRow) return;
        if (!map_.count(key)) {
            if (visited_.insert(key).second) next.push_back(key);
            return;
        }
        found_.insert(key);
    }

    void markVisited(CellKey key) { visited_.insert(key); }
    std::vector<CellKey> found() const { return {found_.begin(), found_.end()}; }

private:
    const BubbleMap& map_;
    int startRow_;
    std::set<CellKey> visited_;
    std::set<CellKey> found_;
};

bool belowEveryBubble(const BubbleMap& map, int row) {
    return std::all_of(map.begin(), map.end(), [row](const auto& entry) { return entry.first.row < row; });
}

}  // namespace

FlightArea flightArea(float screenW, float screenH, bool bounceTop, bool fire) {
    const float r = screenW / 22.f;
    return {r, screenW, kTopLine * screenH - r, kFloorLine * screenH, bounceTop, fire};
}

Wall wallAt(const FlightArea& area, eng::Vec2 p, eng::Vec2& velocity) {
    const float r = area.radius;
    if (p.x - r <= 0.f || p.x + r >= area.width) {
        velocity.x = -velocity.x;
        return Wall::Side;
    }
    if (p.y - r >= area.top && area.bounceTop && !area.fire) {
        velocity.y = -velocity.y;
        return Wall::Top;
    }
    if (p.y - r <= area.floor || (area.fire && p.y - r >= area.top)) return Wall::Lost;
    return Wall::None;
}

bool touches(const BoardGrid& grid, eng::Vec2 cell, eng::Vec2 boardPos, float reach) {
    return grid.position(cell).distance(boardPos) <= reach;
}

std::vector<CellKey> surface(const BubbleMap& map, const BoardGrid& grid, int startRow) {
    OG_EXPECTS(belowEveryBubble(map, startRow));
    SurfaceFlood flood(map, startRow);
    // The start row takes the columns its own parity gives it.
    std::vector<CellKey> start;
    for (int col = 0; col < grid.columnCount(startRow); ++col) start.push_back({col, startRow});
    for (CellKey key : start) flood.markVisited(key);

    std::vector<CellKey> next;
    for (CellKey key : start)
        for (eng::Vec2 cell : grid.sideNeighbours(key.toCell())) flood.visit(cell, next);
    while (!next.empty()) {
        std::vector<CellKey> layer;
        for (CellKey key : next)
            for (eng::Vec2 cell : grid.neighbours(key.toCell())) flood.visit(cell, layer);
        next.swap(layer);
    }
    return flood.found();
}

eng::Vec2 backToTopRow(const BoardGrid& grid, eng::Vec2 screen, eng::Vec2 boardPos, eng::Vec2 velocity) {
    OG_EXPECTS(velocity.y > 0.f);
    const float rise = boardPos.y - grid.position({0.f, 0.f}).y;
    return screen - velocity * (rise / velocity.y);
}

std::optional<eng::Vec2> nearestFreeNeighbour(const BubbleMap& map, const BoardGrid& grid, eng::Vec2 hitCell,
                                              eng::Vec2 point) {
    OG_EXPECTS(map.contains(CellKey::of(hitCell)));
    std::optional<eng::Vec2> best;
    float bestDistance = kNoBest;
    for (eng::Vec2 cell : grid.neighbours(hitCell)) {
        if (map.count(CellKey::of(cell))) continue;
        float d = grid.position(cell).distance(point);
        if (d < bestDistance) {
            bestDistance = d;
            best = cell;
        }
    }
    return best;
}

}  // namespace shotrules
