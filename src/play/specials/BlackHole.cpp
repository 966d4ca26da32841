/*
 * Carries out a swallow from start to finish: the shot is moved into the hole and shrunk, then the
 * hole loses life. If it survives, the bubbles in three rings around it sway inward and back; if
 * not, it dies and its cell is handed to the host for erasing. The sway is purely visual, as it
 * runs move actions and leaves the map unchanged. The swallowed flag is set first and lasts until
 * shotDone.
 */
#include "src/play/specials/BlackHole.h"

#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/specials/SpecialsHost.h"

namespace {

constexpr float kShrinkSeconds = 1.2f;
constexpr int kShotZ = 10;
constexpr float kOutSeconds = 0.36f;
constexpr float kBackSeconds = 0.18f;

struct Pull {
    float scale;  // of the distance over the ring's reach
    float reach;
    float floor;  // factors below it are squeezed toward it
    float base;
};
constexpr std::array<Pull, 3> kPulls{
    {{0.8f, 68.f, 0.8f, 0.75f}, {0.9f, 135.f, 0.9f, 0.85f}, {0.998f, 202.f, 0.998f, 0.898f}}};

}  // namespace

void BlackHole::swallow(Bubble& shot, Bubble& hole) {
    swallowed_ = true;
    host_.playSound(kSwallowSound);
    shrinkInto(shot, hole);
    if (shot.kind == BubbleNum::Rainbow)
        hole.lives = 0;
    else
        hole.swirl_hurt();
    if (hole.lives > 0) {
        Black_hole(hole.get_m_pos(), hole.getPosition());
        return;
    }
    host_.playSound(kSwallowSound);
    hole.die();
    host_.eraseLater(hole.get_m_pos());
}

void BlackHole::shrinkInto(Bubble& shot, Bubble& hole) {
    // Keeps the shot alive between leaving its old parent and joining the hole.
    eng::RefPtr<Bubble> keep(&shot);
    // Must be read before the shot is detached; converted into the hole's space below, it lets the
    // shrink start where the shot was last seen.
    const eng::Vec2 world =
        shot.getParent() ? shot.getParent()->convertToWorldSpace(shot.getPosition()) : shot.getPosition();
    shot.stopAllActions();
    shot.removeFromParent(false);
    shot.lives = 0;
    hole.addChild(&shot, kShotZ);
    shot.setPosition(hole.convertToNodeSpace(world));
    const eng::Size size = hole.getContentSize();
    shot.runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(kShrinkSeconds, {size.width / 2.f, size.height / 2.f}),
                           eng::ScaleTo::create(kShrinkSeconds, 0.f)),
        eng::RemoveSelf::create()));
}

void BlackHole::Black_hole(eng::Vec2 cell, eng::Vec2 position) {
    const std::array<std::pair<int, std::vector<eng::Vec2>>, 3> rings{
        {{2, CCCalculate::GetRoundPosSecondVt(cell)},
         {1, CCCalculate::GetRoundPosVt(cell)},
         {3, CCCalculate::GetRoundPosThirdVt(cell)}}};
    BubbleMap& board = host_.specialsBoard();
    for (const auto& [ring, cells] : rings) {
        for (eng::Vec2 c : cells) {
            auto it = board.find(CellKey::of(c));
            // Empty cells are skipped, and other black holes do not sway.
            if (it == board.end() || it->second->kind == BubbleNum::BlackHole) continue;
            Bubble& b = *it->second;
            b.runAction(xi_beHit(ring, b.getPosition(), position));
        }
    }
}

// A factor of 1 leaves a bubble in place; a smaller one pulls it closer. In ring 1, distance 34
// gives 0.4, below the floor of 0.8, so it becomes 0.04 + 0.75 = 0.79. Distance 76.5 gives 0.9 and
// is kept, and from 85 on there is no pull.
float BlackHole::pullFactor(int ring, float distance) {
    if (ring < 1 || ring > 3) return 1.f;
    const Pull& p = kPulls[size_t(ring - 1)];
    const float f = std::min(distance * p.scale / p.reach, 1.f);
    return f < p.floor ? f / 10.f + p.base : f;
}

eng::RefPtr<eng::FiniteTimeAction> BlackHole::xi_beHit(int ring, eng::Vec2 p, eng::Vec2 centre) {
    const eng::Vec2 pulled = centre + (p - centre) * pullFactor(ring, p.distance(centre));
    return eng::EaseSineIn::create(eng::Sequence::create(eng::MoveTo::create(kOutSeconds, pulled),
                                                         eng::MoveTo::create(kBackSeconds, p)));
}
