// The collision surface: the board bubbles that touch the empty region
// connected to the space below the lowest row, found by a flood through the
// empty cells. A shot outside the wheel is only ever tested against these.
#include <map>
#include <set>
#include <vector>

#include "src/play/board/Bubble.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/board/GameScene.h"

namespace {

// Nothing lies above the ceiling row outside the wheel.
constexpr int kCeilingRow = -1;

// One flood over the empty cells between the ceiling row and `startRow`.
class SurfaceFlood {
public:
    SurfaceFlood(const BubbleMap& map, int startRow) : map_(map), startRow_(startRow) {}

    // Looks at one cell: an empty one not seen before joins `next`; a guarded
    // bubble joins the surface with its guard down, so it is taken once.
    void visit(eng::Vec2 cell, std::vector<CellKey>& next) {
        CellKey key = CellKey::of(cell);
        // The start row lies below every bubble; the flood has nothing to
        // find below it, and above the ceiling there are no cells.
        if (key.row > startRow_ || key.row < kCeilingRow) return;
        auto it = map_.find(key);
        if (it == map_.end()) {
            if (visited_.insert(key).second) next.push_back(key);
            return;
        }
        Bubble& bubble = *it->second;
        if (!bubble.surfaceGuard) return;
        bubble.surfaceGuard = false;
        found_.emplace(key, it->second);
    }

    void markVisited(CellKey key) { visited_.insert(key); }
    const std::map<CellKey, eng::RefPtr<Bubble>>& found() const { return found_; }

private:
    const BubbleMap& map_;
    int startRow_;
    std::set<CellKey> visited_;
    std::map<CellKey, eng::RefPtr<Bubble>> found_;
};

}  // namespace

void GameScene::Check_Side_Vt() {
    check_poplayer_times();
    const BoardGrid grid = CCCalculate::currentGrid();
    const int startRow = board_.lowestRow + 1;
    SurfaceFlood flood(board_.map, startRow);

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

    board_.surface.clear();
    for (const auto& [key, bubble] : flood.found()) {
        bubble->surfaceGuard = true;
        board_.surface.push_back(bubble);
    }
}

Bubble* GameScene::surfaceHitAt(eng::Vec2 boardPos) const {
    auto touches = [&](const Bubble& b) {
        return CCCalculate::Enter_pos_Back_pos(b.get_m_pos()).distance(boardPos) <= start_.collisionDistance;
    };
    // Later candidates win: the scan runs from the last to the first.
    if (isWheel()) {
        for (auto it = board_.map.rbegin(); it != board_.map.rend(); ++it)
            if (touches(*it->second)) return it->second.get();
        return nullptr;
    }
    for (auto it = board_.surface.rbegin(); it != board_.surface.rend(); ++it)
        if (touches(**it)) return it->get();
    return nullptr;
}
