// Where the board node rests and how it scrolls up so that a tall board
// shows its lowest rows.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/board/BoardGrid.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/scene/GameScene.h"

namespace {

// Once this many cells of board hang below the top line, the board moves up.
constexpr float kShownCells = 7.5f;
// A wait longer than this also covers the board settling.
constexpr float kLongScroll = 0.5f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

float GameScene::boardTopLine() const { return BoardGrid(W_, 1, false).topLine(H_); }

float GameScene::boardHomeX() const {
    float x = cell() / 2.f;
    if (isWheel()) x += float(board_.record.colOffset) * cell();
    // With the even rows shifted the grid's positions sit half a cell further
    // left; moving the node back keeps both parities on the same screen columns.
    if (BubbleDataCenter::getInstance()->getbubbleposPY() == 0) x += cell() / 2.f;
    return x;
}

float GameScene::Enter_Y_Back_posY(int row) const { return -(cell() - BoardGrid::kRowGap) * float(row + 1); }

eng::Vec2 GameScene::GetPosFromAngle(eng::Vec2 v) const {
    return CCCalculate::GetPosFromAngle(v, board_.parent ? board_.parent->getRotation() : 0.f);
}

eng::Vec2 GameScene::GetPosFromBackAngle(eng::Vec2 v) const {
    return CCCalculate::GetPosFromBackAngle(v, board_.parent ? board_.parent->getRotation() : 0.f);
}

namespace {

// The lowest row of the board (0 at least) and the distance the board's
// bottom lies above the shown height (negative: it hangs below it).
struct ScrollMeasure {
    int lowestRow = 0;
    float room = 0.f;
};

ScrollMeasure measure(const BubbleMap& map, float cell) {
    ScrollMeasure m;
    for (const auto& [key, bubble] : map) m.lowestRow = std::max(m.lowestRow, key.row);
    m.room = kShownCells * cell - (cell - BoardGrid::kRowGap) * float(m.lowestRow + 1);
    return m;
}

}  // namespace

float GameScene::check_poplayer_times() {
    ScrollMeasure m = measure(board_.map, cell());
    board_.lowestRow = m.lowestRow;
    float speed = scroll_.slowFirstScroll ? ScrollState::kSparkRainSpeed : scroll_.speed;
    float seconds =
        std::fabs(std::fabs(board_.parent->getPositionY()) - std::fabs(boardTopLine() - m.room)) / speed;
    return seconds > kLongScroll ? seconds + kSettleSeconds : seconds;
}

void GameScene::check_poplayer() {
    ScrollMeasure m = measure(board_.map, cell());
    board_.lowestRow = m.lowestRow;
    if (isWheel()) return;
    float top = boardTopLine();
    float speed = scroll_.speed;
    if (scroll_.slowFirstScroll) {
        speed = ScrollState::kSparkRainSpeed;
        scroll_.slowFirstScroll = false;
    }
    float x = float(board_.record.colOffset) * cell() + boardHomeX();
    float y = m.room > 0.f ? top : top - m.room;
    float seconds = std::fabs(std::fabs(board_.parent->getPositionY()) - std::fabs(top - m.room)) / speed;
    board_.parent->stopAllActions();
    board_.parent->runAction(eng::MoveTo::create(seconds, {x, y}));
}
