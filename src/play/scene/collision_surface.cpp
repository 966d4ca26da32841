// The collision surface: the board bubbles that touch the empty region
// connected to the space below the lowest row, found by a flood through the
// empty cells. A shot outside the wheel is only ever tested against these.
#include <vector>

#include "src/play/board/Bubble.h"
#include "src/play/board/ShotRules.h"
#include "src/play/scene/GameScene.h"

void GameScene::Check_Side_Vt() {
    check_poplayer_times();
    const std::vector<CellKey> cells = shotrules::surface(board_.map, board_.grid, board_.lowestRow + 1);
    board_.surface.clear();
    for (CellKey key : cells) board_.surface.push_back(board_.map.at(key));
}

Bubble* GameScene::surfaceHitAt(eng::Vec2 boardPos) const {
    auto touches = [&](const Bubble& b) {
        return shotrules::touches(board_.grid, b.get_m_pos(), boardPos, start_.collisionDistance);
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
