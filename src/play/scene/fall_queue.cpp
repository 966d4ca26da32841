// The fall queue: detached bubbles go to the physics a few per frame, the
// lowest rows first, so a big cluster pours out instead of falling as one.
#include <algorithm>

#include "engine/core/Expects.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/scene/GameScene.h"

namespace {

// Moves detached bubbles from the board into the scene and hands them to the physics.
// Unite_Fall_ball takes up to five a frame from drop_.fallQueue, and AfterUnite_Fall_ball, called
// right after it, runs the follow-up drop check once the queue is empty. The drop_.dropping flag
// links the two. dropBall_last is a separate way down that does not touch the queue.
constexpr size_t kReleasedPerFrame = 5;
constexpr int kFallingZ = 2;

}  // namespace

// Board coordinates become scene ones: on a wheel the point is turned by the back angle first,
// then the board's offset is added.
eng::Vec2 GameScene::screenPosOf(const Bubble& b) const {
    eng::Vec2 at = isWheel() ? GetPosFromBackAngle(b.getPosition()) : b.getPosition();
    return at + board_.parent->getPosition();
}

void GameScene::Unite_Fall_ball() {
    std::stable_sort(drop_.fallQueue.begin(), drop_.fallQueue.end(),
                     [](const eng::RefPtr<Bubble>& a, const eng::RefPtr<Bubble>& b) {
                         return a->get_m_pos().y > b->get_m_pos().y;
                     });
    if (drop_.fallQueue.empty()) return;
    drop_.dropping = true;
    // Twelve queued bubbles leave as 5, 5 and 2 over three frames.
    for (size_t n = 0; n < kReleasedPerFrame && !drop_.fallQueue.empty(); ++n) {
        eng::RefPtr<Bubble> b = drop_.fallQueue.front();
        drop_.fallQueue.erase(drop_.fallQueue.begin());
        if (b->kind == BubbleNum::Zombie) {
            b->Clear_all_effect();
            b->setSpriteFrame("bingdu_diaoluo.png");
        }
        b->ball_down();
        ball_down(b.get());
    }
}

void GameScene::AfterUnite_Fall_ball() {
    if (frame_.shotInFlight || !drop_.fallQueue.empty() || !drop_.dropping) return;
    // Cleared first, so an emptied queue is followed up once; the next release sets it again.
    drop_.dropping = false;
    // The walk also gives the bats their new places (bats).
    check_Drops();
    batsFlyToSpawnCells();
}

void GameScene::ball_down(Bubble* b) {
    OG_EXPECTS(b != nullptr);
    // Keeps the bubble alive between leaving its old parent and joining the scene.
    eng::RefPtr<Bubble> keep(b);
    const eng::Vec2 at = screenPosOf(*b);
    b->setVisible(true);
    b->removeFromParent(false);
    addChild(b, kFallingZ);
    b->setPosition(at);
    if (parts_.physics) parts_.physics->ball_simple_dowm(b, b->kind);
}

void GameScene::dropBall_last(Bubble* b) {
    OG_EXPECTS(b != nullptr);
    b->setLocalZOrder(b->getLocalZOrder() + 1);
    eng::RefPtr<Bubble> keep(b);
    eng::Node* from = b->getParent();
    eng::Vec2 at = b->getPosition();
    // A child of the scene already has scene coordinates, and a bubble without a parent keeps its
    // position as it is.
    if (from == board_.parent.get())
        at = screenPosOf(*b);
    else if (from && from != this)
        at = from->convertToWorldSpace(at);
    b->setVisible(true);
    if (from != this) {
        b->removeFromParent(false);
        addChild(b, b->getLocalZOrder());
    }
    b->setPosition(at);
    if (parts_.physics) parts_.physics->ball_last_dowm(b, b->kind);
}
