/*
 * Works out the turn a strike gives the wheel and applies it to a model board. The turn is sampled
 * at frame intervals, and a bubble is removed if any sampled rotation puts it beyond the borders.
 * Only after that are the bubbles left without an anchor dropped.
 */
#include "src/sim/player/WheelTurn.h"

#include <cmath>
#include <vector>

#include "engine/action/EaseExponential.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/modes/WheelMode.h"
#include "src/sim/player/ShotOutcome.h"

namespace sim {

namespace {

constexpr float kFrame = 1.f / 40.f;

}  // namespace

float strikeTurn(const WheelView& wheel, eng::Vec2 velocity, eng::Vec2 contact, CellKey hit) {
    return WheelMode::turnFor(velocity, contact, wheel.hub, wheel.grid.position(hit.toCell()),
                              wheel.grid.cell());
}

int sweepTurn(BoardModel& board, const WheelView& wheel, float turn) {
    // The rotations the wall check sees: one per frame of the eased turn.
    std::vector<float> seen;
    const float seconds = std::fabs(turn) / WheelMode::kTurnSpeed;
    const eng::curve::ExponentialOut ease;
    // A turn lasting 0.06 seconds is sampled at 0, 0.025 and 0.05, and the line after the loop
    // adds its end. A turn of 0 skips the loop, so nothing is divided by zero.
    for (float t = 0.f; t < seconds; t += kFrame) seen.push_back(wheel.rotation + turn * ease(t / seconds));
    seen.push_back(wheel.rotation + turn);

    int removed = 0;
    for (int i = 0; i < board.size(); ++i) {
        const ModelCell& c = board.cell(i);
        if (!c.occupied || c.kind == BubbleNum::WheelHub) continue;
        const eng::Vec2 at = wheel.grid.position(board.keyOf(i).toCell());
        for (float rotation : seen) {
            const eng::Vec2 s = CCCalculate::GetPosFromBackAngle(at, rotation) + wheel.hub;
            if (!WheelMode::beyondBorders(s, wheel.width, wheel.height, wheel.grid.cell())) continue;
            board.remove(i);
            ++removed;
            break;
        }
    }
    return removed + dropUnheld(board);
}

}  // namespace sim
