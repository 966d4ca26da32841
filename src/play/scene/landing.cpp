// How a shot lands: contact with the collision surface, the free cell next
// to the bubble it met (chosen from a point 40 px back along its path), the
// hand-over to the board and the neighbours' reactions, then matching.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/action/EaseSine.h"
#include "engine/core/Expects.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/ShotRules.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr float kShakeSeconds = 0.055f;
constexpr float kNearShake = 2.f * 1.5f / 150.f;  // of W, the ring next to the shot
constexpr float kFarShake = 1.5f / 150.f;         // of W, the ring beyond it

// Push directions of the two rings, by ring index; larger indices push (1, 1).
constexpr std::array<eng::Vec2, 13> kFarPush{{{0.33f, 0.66f},
                                              {0.f, 1.f},
                                              {-0.33f, 0.66f},
                                              {-0.66f, 0.33f},
                                              {-1.f, 0.f},
                                              {-0.33f, -0.66f},
                                              {-0.66f, -0.33f},
                                              {0.f, -1.f},
                                              {0.33f, -0.66f},
                                              {0.66f, -0.33f},
                                              {1.f, 0.f},
                                              {0.66f, 0.33f},
                                              {0.33f, 0.66f}}};
constexpr std::array<eng::Vec2, 6> kNearPush{
    {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-1.f, 0.f}, {-0.5f, -0.5f}, {0.f, -1.f}, {1.f, 0.f}}};

template <size_t N>
eng::Vec2 pushOf(const std::array<eng::Vec2, N>& table, size_t i) {
    return i < N ? table[i] : eng::Vec2{1.f, 1.f};
}

// Out by `push` and back, the pair eased as one.
eng::RefPtr<eng::FiniteTimeAction> shake(eng::Vec2 push) {
    return eng::EaseSineIn::create(eng::Sequence::create(eng::MoveBy::create(kShakeSeconds, push),
                                                         eng::MoveBy::create(kShakeSeconds, push * -1.f)));
}

}  // namespace

void GameScene::check_by_side() {
    OG_EXPECTS(!launcher_.queue.empty());
    Bubble& shot = *launcher_.queue.front();
    eng::Vec2 s = shot.getPosition();
    auto toBoard = [this](eng::Vec2 screen) {
        eng::Vec2 q = screen - board_.parent->getPosition();
        return isWheel() ? GetPosFromAngle(q) : q;
    };
    Bubble* hit = surfaceHitAt(toBoard(s));
    if (!hit && !isWheel() && shot.velocity.y > 0.f && pastCeiling(toBoard(s))) {
        // Back along its path to the top row, and land from there.
        s = shotrules::backToTopRow(board_.grid, s, toBoard(s), shot.velocity);
        hit = ceilingAbove(toBoard(s));
    }
    if (hit) landShot(shot, *hit, s);
}

bool GameScene::pastCeiling(eng::Vec2 boardPos) const {
    // The flight's top line where the board rests, in board coordinates.
    const float r = W_ / 22.f;
    const float topLine = 0.90625f * H_ - r - boardTopLine();
    const float rowSpacing = cell() - BoardGrid::kRowGap;
    return boardPos.y - r >= topLine + rowSpacing;
}

Bubble* GameScene::ceilingAbove(eng::Vec2 boardPos) const {
    auto freeBelow = [this](const Bubble& b) {
        for (eng::Vec2 cell : board_.grid.neighbours(b.get_m_pos()))
            if (cell.y > b.get_m_pos().y && !board_.map.count(CellKey::of(cell))) return true;
        return false;
    };
    Bubble* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [key, bubble] : board_.map) {
        if (bubble->kind != BubbleNum::Ceiling || !freeBelow(*bubble)) continue;
        float d = std::abs(board_.grid.position(key.toCell()).x - boardPos.x);
        // Ties go to the later cell, as in the contact scan.
        if (d <= bestDistance) {
            bestDistance = d;
            best = bubble.get();
        }
    }
    return best;
}

std::optional<eng::Vec2> GameScene::Straighten_pos(const Bubble& hit, const Bubble& shot,
                                                   eng::Vec2 shotPos) const {
    eng::Vec2 p = shotPos - shot.velocity * shotrules::kBackAlongPath - board_.parent->getPosition();
    if (isWheel()) p = GetPosFromAngle(p);
    return shotrules::nearestFreeNeighbour(board_.map, board_.grid, hit.get_m_pos(), p);
}

void GameScene::landShot(Bubble& shot, Bubble& hit, eng::Vec2 screenPos) {
    shot.stop_shoot();
    shot.landed = true;
    if (shot.kind == BubbleNum::Lava) shot.change_type(BubbleNum::Lava);
    flight_.collisionPoint = screenPos;
    if (hit.kind == BubbleNum::BlackHole && shot.kind != BubbleNum::Lava && shot.kind != BubbleNum::Magic)
        return swallowShot(shot, hit);
    if (hit.kind == BubbleNum::AnimalPart) Animal_move(&hit);
    std::optional<eng::Vec2> cell = Straighten_pos(hit, shot, screenPos);
    if (!cell) {
        // Nowhere to sit beside what it met: the shot is lost, and the next
        // check takes it out of the launcher like any dead shot.
        shot.die();
        return;
    }
    shot.setpos(*cell);
    flight_.landingPos = board_.grid.position(*cell);
    modeRules_->shotLanded(shot.velocity, screenPos, board_.grid.position(hit.get_m_pos()));

    eng::RefPtr<Bubble> keep(&shot);
    shot.removeFromParent(false);
    board_.parent->addChild(&shot);
    board_.map.emplace(CellKey::of(shot.get_m_pos()), keep);

    flight_.cloudedAtLanding.clear();
    for (const auto& [key, bubble] : board_.map)
        if (bubble->cloudShowing()) flight_.cloudedAtLanding.insert(key);
    check_ball_around();

    if (shot.kind == BubbleNum::Magic) {
        batsReact();
        magicBallLanded(shot, hit);
        return;
    }
    shot.canPop = true;
    match_.examined.clear();
    match_.group.clear();
    match_.frontier.clear();
    match_.group.push_back(keep);
    match_.frontier.push_back(keep);
    launcher_.queue.erase(launcher_.queue.begin());
    frame_.shotInFlight = false;
    if (flight_.shotKind == BubbleNum::Lava) {
        specials_->lava.start(shot);
        batsReact();
    } else if (shot.lives > 0) {
        // A shot blown up by a bomb beside it matches nothing.
        check_pop();
    }
}

bool GameScene::check_ball_around() {
    OG_EXPECTS(!launcher_.queue.empty());
    Bubble& shot = *launcher_.queue.front();
    const eng::Vec2 at = shot.get_m_pos();
    const std::vector<eng::Vec2> far = board_.grid.secondRing(at);
    for (size_t i = 0; i < far.size(); ++i)
        if (auto it = board_.map.find(CellKey::of(far[i])); it != board_.map.end())
            it->second->runAction(shake(pushOf(kFarPush, i) * (kFarShake * W_)));

    const std::vector<eng::Vec2> near = board_.grid.neighbours(at);
    bool bossTouched = false;
    for (size_t i = 0; i < near.size(); ++i) {
        auto it = board_.map.find(CellKey::of(near[i]));
        if (it == board_.map.end()) continue;
        Bubble& b = *it->second;
        b.delete_cloud();
        b.runAction(shake(pushOf(kNearPush, i) * (kNearShake * W_)));
        b.hit_by_shoot();
        specials_->touch.touched(b, shot, flight_.shotKind);
        if (b.kind == BubbleNum::BossPart && !std::exchange(bossTouched, true)) hit_boss(&b);
        if (b.kind == BubbleNum::Zombie) shot.zombieTouched = true;
    }
    return false;
}
