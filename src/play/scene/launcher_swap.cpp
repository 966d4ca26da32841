// Moving the launcher bubbles between their slots: the advance after a shot,
// the swap and its button, and the animation both use.
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Expects.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr float kAdvanceSeconds = 0.2f;    // T
constexpr float kPlainMoveSeconds = 0.2f;  // once the goal is reached
// The tag lets ball_change replace its own earlier animation without stopping the bubble's other
// actions.
constexpr int kAdvanceTag = 0x4c41;        // the slot animation of a launcher bubble
constexpr int kSwapSound = 0;
constexpr int kFiveLeftSound = 28;
constexpr size_t kFiveLeft = 5;

// Goes from scale c to the target in five equal steps of 0.04 seconds, with width and height
// stretched around each step. From 0.6 to 1 the steps rest on 0.68, 0.76, 0.84 and 0.92; the third
// is 0.966 wide and 0.882 high, and the last lands exactly on the target.
eng::RefPtr<eng::FiniteTimeAction> squashTo(float c, float target) {
    const float s = (target - c) / 5.f;
    const float e1 = c + s, e2 = e1 + s, e3 = e2 + s, e4 = e3 + s;
    const float t = kAdvanceSeconds / 5.f;
    return eng::Sequence::create(eng::ScaleTo::create(t, 1.05f * e1, 0.95f * e1),
                                 eng::ScaleTo::create(t, 1.1f * e2, 1.1f * e2),
                                 eng::ScaleTo::create(t, 1.15f * e3, 1.05f * e3),
                                 eng::ScaleTo::create(t, 0.95f * e4, e4), eng::ScaleTo::create(t, target));
}

}  // namespace

// A counter or hint that is not found stays null, which Change_shoot_num and change_ball_action
// both check for.
void GameScene::bindLauncherWidget(eng::Node* root) {
    launcherUi_.counter =
        dynamic_cast<eng::ui::TextBMFont*>(root->findDescendantByName("AtlasLabel_ball_number"));
    launcherUi_.hint = root->findDescendantByName("Image_change");
    if (auto* button = dynamic_cast<eng::ui::Widget*>(root->findDescendantByName("Image_shoot")))
        button->addTouchEventListener(
            [this](eng::ui::Widget* w, eng::ui::TouchEventType type) { change_ball(w, type); });
}

// Animates one queued bubble into a slot and leaves the queue order alone, so callers pass the
// index that is valid at the time of the call. The slot decides both the size and the place.
void GameScene::ball_change(size_t index, int slot) {
    OG_EXPECTS(index < launcher_.queue.size());
    OG_EXPECTS(slot >= 0 && size_t(slot) < launcher_.slots.size());
    if (index >= launcher_.queue.size()) return;
    Bubble& b = *launcher_.queue[index];
    const float target = slotFactor(slot) * b.baseScale;
    const eng::Vec2 to = slotPosition(slot);
    eng::RefPtr<eng::FiniteTimeAction> scale, move;
    if (score_.goalReached) {
        scale = eng::ScaleTo::create(kPlainMoveSeconds, target);
        move = eng::MoveTo::create(kPlainMoveSeconds, to);
    } else {
        // Starting from the present scale lets a bubble whose animation is cut short carry on
        // without a jump.
        scale = squashTo(b.getScaleX(), target);
        // The wait and the move take about 0.187 seconds together, so the bubble arrives just
        // before the 0.2 second squash ends.
        move = eng::Sequence::create(eng::DelayTime::create(kAdvanceSeconds / 3.f),
                                     eng::MoveTo::create(0.6f * kAdvanceSeconds, to));
    }
    // Runs after both scale and move have finished. Swapping opens again here, and the halo is
    // refreshed just for the bubble that has reached the launcher.
    auto done = eng::CallFunc::create([this, slot] {
        if (slot == 0) change_halo();
        launcher_.swapReady = true;
    });
    b.stopAllActionsByTag(kAdvanceTag);
    eng::RefPtr<eng::Action> animation = eng::Sequence::create(eng::Spawn::create(scale, move), done);
    animation->setTag(kAdvanceTag);
    b.runAction(animation);
}

// Runs while the fired bubble is still in the queue, which both the move and the count take for
// granted.
void GameScene::advance_launcher() {
    moveQueueForward();
    if (launcher_.queue.size() == kFiveLeft && !score_.goalReached) playSound(kFiveLeftSound);
    update_shoot_num();
}

// Every bubble shown steps one slot forward, with index 0 still held by the one that is leaving;
// the caller removes that one. The bubble that newly gets a slot is first placed there at size 0,
// so it grows in place instead of sliding in from elsewhere.
void GameScene::moveQueueForward() {
    const auto& queue = launcher_.queue;
    if (queue.size() >= 2) ball_change(1, 0);
    if (start_.extendedPreview) {
        if (queue.size() >= 3) ball_change(2, 1);
        if (queue.size() >= 4) {
            showInSlot(*queue[3], 2, 0.f);
            ball_change(3, 2);
        }
    } else if (queue.size() >= 3) {
        showInSlot(*queue[2], 3, 0.f);
        ball_change(2, 3);
    }
}

// Clearing swapReady blocks another swap until a slot animation has finished. At least two bubbles
// are needed.
void GameScene::change_ball() {
    auto& queue = launcher_.queue;
    if (!launcher_.swapReady || queue.size() < 2) return;
    launcher_.swapReady = false;
    launcher_.idleTimer = 0.f;
    if (eng::Node* holder = launcher_.slots[0]) holder->removeAllChildren();
    if (start_.extendedPreview && queue.size() >= 3) {
        // The current bubble goes to the back of the three shown.
        std::rotate(queue.begin(), queue.begin() + 1, queue.begin() + 3);
        // A queue of A, B, C, D is now B, C, A, D, so each of the first three moves to the slot of
        // its new index.
        for (int i = 0; i < 3; ++i) ball_change(size_t(i), i);
        return;
    }
    std::swap(queue[0], queue[1]);
    ball_change(0, 0);
    // The extended preview also gets here when just two bubbles are left; the second then belongs
    // in slot 1.
    ball_change(1, start_.extendedPreview ? 1 : 3);
}

void GameScene::change_ball(eng::ui::Widget*, eng::ui::TouchEventType type) {
    // A loaded booster item holds the front of the queue until it is fired or taken back.
    const bool itemLoaded =
        !launcher_.queue.empty() && CCCalculate::Check_is_shoot_item(launcher_.queue.front()->kind);
    // Reacting to BEGAN alone gives one swap per touch, at the moment the finger goes down.
    if (frame_.shotInFlight || !start_.inputEnabled || itemLoaded || type != eng::ui::TouchEventType::BEGAN)
        return;
    playSound(kSwapSound);
    change_ball();
}

// Skips the touch handler's checks for a shot in flight, closed input and a loaded item, so the
// caller has to make sure of these. The swapReady and queue size checks still apply.
void GameScene::Change_ball() {
    playSound(kSwapSound);
    change_ball();
}
