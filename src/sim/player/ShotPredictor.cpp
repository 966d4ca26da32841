/*
 * Flies a shot along a direction and reports the cell it would rest in. The constructor copies the
 * launcher point, the speed, the flight area and the touchable cells out of the scene once. Each
 * flight then moves step by step and asks for contact after every frame's steps. Movement happens
 * in screen space, while contact is judged in board space, which on the wheel is rotated. The free
 * cell is looked up in the scene's live map, so that map must still match the cells copied
 * earlier.
 */
#include "src/sim/player/ShotPredictor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/play/scene/GameScene.h"

namespace sim {

namespace {

// A shot that has touched nothing after this many frames never will.
constexpr int kMaxFrames = 400;

int lowestRowOf(const BubbleMap& map) {
    int row = 0;
    for (const auto& [key, bubble] : map) row = std::max(row, key.row);
    return row;
}

}  // namespace

ShotPredictor::ShotPredictor(const GameScene& play) : play_(play), grid_(play.board().grid) {
    wheel_ = play.isWheel();
    launcher_ = play.launcherPoint();
    boardPos_ = play.boardNode() ? play.boardNode()->getPosition() : eng::Vec2{};
    reach_ = play.startState().collisionDistance;
    const Bubble* shot = play.launcher().queue.empty() ? nullptr : play.launcher().queue.front().get();
    // With an empty queue the step count stays 0, and follow() then reports a lost shot without
    // flying.
    steps_ = shot ? shot->steps : 0;
    if (shot) area_ = shotrules::flightArea(shot->screenW, shot->screenH, shot->bounceTop, false);

    // The game scans its candidates from the last to the first.
    const BubbleMap& map = play.board().map;
    if (wheel_) {
        for (auto it = map.rbegin(); it != map.rend(); ++it)
            candidates_.push_back({it->first, grid_.position(it->first.toCell())});
        // Minus infinity switches the height cut off, so on the wheel every position is tested
        // against the candidates.
        lowestReach_ = -std::numeric_limits<float>::infinity();
        return;
    }
    std::vector<CellKey> surface = shotrules::surface(map, grid_, lowestRowOf(map) + 1);
    lowestReach_ = std::numeric_limits<float>::infinity();
    for (auto it = surface.rbegin(); it != surface.rend(); ++it) {
        const eng::Vec2 at = grid_.position(it->toCell());
        candidates_.push_back({*it, at});
        // The extra 1 matches the margin in touched(). With a candidate at height 600 and a reach
        // of 40 the cut is 559, and a shot below that is more than 41 away, which touched() would
        // reject anyway.
        lowestReach_ = std::min(lowestReach_, at.y - reach_ - 1.f);
    }
    // Left at plus infinity, the cut would end every contact test before the ceiling rule could
    // run on an empty board.
    if (candidates_.empty()) lowestReach_ = -std::numeric_limits<float>::infinity();
}

eng::Vec2 ShotPredictor::toBoard(eng::Vec2 screen) const {
    const eng::Vec2 q = screen - boardPos_;
    return wheel_ ? play_.GetPosFromAngle(q) : q;
}

std::optional<CellKey> ShotPredictor::touched(eng::Vec2 boardPos) const {
    const float near = reach_ + 1.f;
    for (const auto& [key, at] : candidates_) {
        // A cheap box check before the exact test. The first candidate to pass wins, so the scan
        // order decides between two bubbles in reach.
        if (std::fabs(at.x - boardPos.x) > near || std::fabs(at.y - boardPos.y) > near) continue;
        if (shotrules::touches(grid_, key.toCell(), boardPos, reach_)) return key;
    }
    return std::nullopt;
}

// The landing step of the game: contact with the surface, else the ceiling
// for a shot that slipped past the top row, then the free cell beside it.
ShotPredictor::Contact ShotPredictor::contactAt(eng::Vec2& screen, eng::Vec2 velocity, CellKey& cell,
                                                CellKey& met) const {
    eng::Vec2 b = toBoard(screen);
    if (b.y < lowestReach_) return Contact::None;
    std::optional<CellKey> hit = touched(b);
    if (!hit && !wheel_ && velocity.y > 0.f && play_.shotPastCeiling(b)) {
        screen = shotrules::backToTopRow(grid_, screen, b, velocity);
        if (const Bubble* ceiling = play_.ceilingCellAbove(toBoard(screen)))
            hit = CellKey::of(ceiling->get_m_pos());
    }
    if (!hit) return Contact::None;
    eng::Vec2 back = screen - velocity * shotrules::kBackAlongPath - boardPos_;
    if (wheel_) back = play_.GetPosFromAngle(back);
    std::optional<eng::Vec2> free =
        shotrules::nearestFreeNeighbour(play_.board().map, grid_, hit->toCell(), back);
    // A hit with no free cell beside it loses the shot, and neither cell nor met is written.
    if (!free) return Contact::Lost;
    cell = CellKey::of(*free);
    met = *hit;
    return Contact::Landed;
}

PredictedShot ShotPredictor::follow(eng::Vec2 direction) const {
    PredictedShot out;
    if (steps_ <= 0) return out;
    eng::Vec2 p = launcher_;
    eng::Vec2 v = direction.y < 0.f ? -direction : direction;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        // Contact is not tested inside this loop: with 20 steps a frame it is tested after steps
        // 20, 40 and so on.
        for (int i = 0; i < steps_; ++i) {
            const shotrules::Wall wall = shotrules::wallAt(area_, p, v);
            if (wall == shotrules::Wall::Lost) return out;
            if (wall == shotrules::Wall::Side) ++out.bounces;
            p = p + v;
        }
        CellKey cell;
        // contactAt may pull its point back to the top row and still find no hit, so it gets a
        // copy and p keeps to its path.
        eng::Vec2 at = p;
        switch (contactAt(at, v, cell, out.hit)) {
            case Contact::None:
                break;
            case Contact::Lost:
                return out;
            case Contact::Landed:
                out.cell = cell;
                out.contact = at;
                out.velocity = v;
                return out;
        }
    }
    return out;
}

}  // namespace sim
