// Aiming and firing: the play screen's touches, the aim direction, what the
// aim line can reach and the aim assist's demonstration.
#include <memory>

#include "engine/action/Actions.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/scene/GameScene.h"
#include "src/play/scene/lineNode.h"

namespace {

// Turns touches into an aim direction and a lifted touch into a shot. A begun touch is either set
// aside or accepted as an aim, moves of an accepted touch update the direction and redraw the
// line, and the lift fires along the last direction if exactly one touch was counted. The line
// asks back for its input through aimPath and reports the bubble it meets through aimReached.
// Start_aim drives the same line from timed actions instead of a finger.
constexpr float kAimBand = 50.f;              // pixels beyond the launcher point
// With a height of 1280 the split lies at 360: a touch above it points at the target, one at or
// below it pulls back from the launcher.
constexpr float kDirectAimFactor = 0.28125f;  // of H: touches above aim directly
constexpr float kSettleSeconds = 0.1f;        // after the screen opens or a shot resolves
constexpr float kDemoIntroSeconds = 3.f;
constexpr float kDemoEffectSeconds = 0.5f;
constexpr float kDemoStepSeconds = 0.02f;
constexpr int kDemoSteps = 30;
constexpr float kDemoRise = 100.f;  // the demonstration aims this far above the launcher

}  // namespace

bool GameScene::onTouchBegan(eng::Touch& touch) {
    if (aim_.ignoreNextTouch) {
        aim_.ignoreNextTouch = false;
        aim_.touchCount = 0;
        return true;
    }
    // A touch begun now stays uncounted for its whole life, so lifting it after the shot has
    // landed still fires nothing. The empty queue is refused here because front() is read below.
    if (frame_.touchTimer < kSettleSeconds || frame_.shotInFlight || isAddingShots() ||
        !start_.inputEnabled || launcher_.queue.empty()) {
        aim_.touchCount = 0;
        return true;
    }
    // Zeroing the timer also refuses further touches until it reaches kSettleSeconds again.
    if (items_.loader->refuseAim()) {
        frame_.touchTimer = 0.f;
        return true;
    }
    // Two touches down give a count of 2, so the first lift does not fire; that lift resets the
    // count, so the second does not either.
    ++aim_.touchCount;
    const eng::Vec2 p = touch.location;
    // Fixed for the whole gesture and set before isAimTouch, which reads it.
    aim_.aimAbove = p.y > kDirectAimFactor * H_;
    aim_.accepted = isAimTouch(p);
    if (!aim_.accepted) {
        if (aim_.dots) aim_.dots->delete_line();
        aim_.touchCount = 0;
        return true;
    }
    aim_.touchKind = launcher_.queue.front()->kind;
    // Unit length matters: the line's walk adds this vector once per pixel.
    aim_.aimDir = (p - launcherPoint()).normalized();
    shoot_lizi(aim_.aimDir);
    check_Drops();
    // The rebuild must precede auxiliaryLine, whose walk tests against this surface.
    if (!isWheel()) Check_Side_Vt();
    auxiliaryLine(p);
    return true;
}

void GameScene::onTouchMoved(eng::Touch& touch) {
    const eng::Vec2 p = touch.location;
    // `accepted` survives a move into the dead band, so the line returns when the finger comes
    // back out.
    if (aim_.accepted && isAimTouch(p) && !frame_.shotInFlight) {
        aim_.aimDir = (p - launcherPoint()).normalized();
        shoot_lizi(aim_.aimDir);
        auxiliaryLine(p);
        return;
    }
    if (parts_.halo) parts_.halo->setVisible(false);
    // Tested before delete_line, which resets `shown`; further moves off the aim then skip the
    // pass over the board.
    if (aim_.dots && aim_.dots->shown) clearMagicRow(aim_.aimTargetRow);
    if (aim_.dots) aim_.dots->delete_line();
}

void GameScene::onTouchEnded(eng::Touch& touch) {
    if (parts_.halo) parts_.halo->setVisible(false);
    if (aim_.dots) aim_.dots->delete_line();
    if (score_.goalReached) {
        clearMagicRow(aim_.aimTargetRow);
    } else if (isAimTouch(touch.location) && !frame_.shotInFlight) {
        // The lift point only decides whether to fire; the direction is the one stored by the last
        // begin or move.
        clearMagicRow(aim_.aimTargetRow);
        items_.loader->fingerLifted();
        if (aim_.touchCount == 1) gamelayer_shoot(shotDirection());
        match_.hit = false;
    }
    aim_.touchCount = 0;
    aim_.accepted = false;
}

// The line takes its direction from aimDir, so that must be set before this call.
void GameScene::auxiliaryLine(eng::Vec2 touchPoint) {
    if (aim_.dots) aim_.dots->initLine(*this, touchPoint);
}

// With the launcher at y 300, a direct aim needs y 350 or more and a pull-back y 250 or less. A
// point inside the box of Image_change does not aim.
bool GameScene::isAimTouch(eng::Vec2 p) const {
    const float launcherY = launcherPoint().y;
    const bool beyondBand = aim_.aimAbove ? p.y >= launcherY + kAimBand : p.y <= launcherY - kAimBand;
    if (!beyondBand) return false;
    const eng::Node* hint =
        launcher_.widget ? launcher_.widget->findDescendantByName("Image_change") : nullptr;
    if (!hint || !hint->getParent()) return true;
    // The bounding box is in the parent's coordinates, so the parent's transform brings it to
    // world space, where the touch is converted too.
    const eng::Rect box = hint->getParent()->nodeToWorldTransform().applyRect(hint->getBoundingBox());
    return !box.containsPoint(convertToWorldSpace(p));
}

// Mirrors a pull-back through the launcher: (0.6, -0.8) becomes (-0.6, 0.8).
eng::Vec2 GameScene::shotDirection() const { return aim_.aimDir.y < 0.f ? -aim_.aimDir : aim_.aimDir; }

// Outside the wheel the shared collision surface, which Check_Side_Vt
// rebuilds; on the wheel whatever hangs from the hub.
const std::vector<eng::RefPtr<Bubble>>& GameScene::aimCandidates() const {
    return isWheel() ? board_.reached : board_.surface;
}

// A snapshot built for each walk. toBoard captures this scene, so the path must not outlive it.
AimPath GameScene::aimPath() const {
    AimPath path;
    path.start = launcherPoint();
    path.dir = shotDirection();
    path.width = W_;
    path.height = H_;
    path.wheel = isWheel();
    path.boardPos = board_.parent ? board_.parent->getPosition() : eng::Vec2{};
    path.toBoard = [this](eng::Vec2 v) { return GetPosFromAngle(v); };
    for (const eng::RefPtr<Bubble>& b : aimCandidates())
        if (b) path.candidates.push_back({b, CCCalculate::Enter_pos_Back_pos(b->get_m_pos())});
    path.reach = start_.collisionDistance;
    return path;
}

// Leaves aimTargetRow alone, since aimReached needs the old row to put out its light.
void GameScene::clearAimTarget() { aim_.aimTarget = nullptr; }

void GameScene::aimReached(Bubble& b) {
    aim_.aimTarget = eng::RefPtr<Bubble>(&b);
    aim_.aimTargetIt = CellKey::of(b.get_m_pos());
    const int row = aim_.aimTargetIt.row;
    const bool magic = !launcher_.queue.empty() && launcher_.queue.front()->kind == BubbleNum::Magic;
    if (magic) {
        // Runs while aimTargetRow still holds the previous row; the new one is stored last.
        if (row != aim_.aimTargetRow) clearMagicRow(aim_.aimTargetRow);
        for (const auto& [key, bubble] : board_.map)
            if (key.row == row && bubble->kind != BubbleNum::WheelHub) bubble->magic_light();
    }
    aim_.aimTargetRow = row;
}

void GameScene::clearMagicRow(int row) {
    for (const auto& [key, bubble] : board_.map)
        if (key.row == row) bubble->clear_magic_light();
}

// The aim assist shows itself: the line sweeps across the board and back.
// The surface is rebuilt first, since play has not opened yet.
void GameScene::Start_aim() {
    LightIngAll_black();
    aimExplanation();
    // Shared by the set-up and both sweeps, which run long after this function has returned.
    auto point = std::make_shared<eng::Vec2>();
    // Thirty steps of 0.02 s make 0.6 s each way; on a width of 720 each step is 24 pixels.
    auto sweep = [this, point](float dx) {
        return eng::Repeat::create(eng::Sequence::create(eng::DelayTime::create(kDemoStepSeconds),
                                                         eng::CallFunc::create([this, point, dx] {
                                                             point->x += dx;
                                                             aim_.aimDir =
                                                                 (*point - launcherPoint()).normalized();
                                                             auxiliaryLine(*point);
                                                         })),
                                   kDemoSteps);
    };
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kDemoIntroSeconds), eng::DelayTime::create(kDemoEffectSeconds),
        eng::CallFunc::create([this, point] {
            if (!isWheel()) Check_Side_Vt();
            aim_.aimAbove = true;
            if (!launcher_.queue.empty()) aim_.touchKind = launcher_.queue.front()->kind;
            *point = {W_, launcherPoint().y + kDemoRise};
        }),
        sweep(-W_ / kDemoSteps), sweep(W_ / kDemoSteps), eng::CallFunc::create([this] {
            if (aim_.dots) aim_.dots->delete_line();
            LightIngAll_black_off();
            End_all_other_item();
        })));
}
