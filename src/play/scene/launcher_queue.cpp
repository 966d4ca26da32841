// The launcher queue: its first random colours, the bubbles placed in their
// slots, the colour correction that keeps every queued colour on the board,
// and the shot count.
#include <algorithm>
#include <cstdlib>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kQueueZ = 2;
// Indexed by slot, not by place in the queue. Slot 3 holds the next bubble in the plain preview,
// slots 1 and 2 the next two in the extended one.
constexpr std::array<float, 4> kSlotScale{1.f, 0.6f, 0.4f, 0.6f};
constexpr int kNoSlot = -1;

// Kinds outside this range, such as loaded items, are left alone by the colour correction.
bool isColour(int kind) { return kind >= BubbleNum::Blue && kind <= BubbleNum::Violet; }

// The lower bound of 1 prevents a division by zero when the level gives no colours; a count of 5
// yields 0 to 4.
int drawColour(int colourCount) { return int(lrand48() % long(std::max(colourCount, 1))); }

}  // namespace

void GameScene::createLauncherQueue() {
    const int colours = board_.record.colorCount;
    int previous = -1;
    for (int i = 0; i < board_.record.shotCount; ++i) {
        // With five colours, the redraw cuts the chance of a repeat from about 1 in 5 to about 1
        // in 25.
        int colour = drawColour(colours);
        // One redraw against runs of one colour; the second draw stands.
        if (colour == previous) colour = drawColour(colours);
        previous = colour;
        eng::RefPtr<Bubble> bubble = Bubble::create(BallObj(colour, 0, 0, 0, 0));
        bubble->bounceTop = isWheel();
        launcher_.queue.push_back(bubble);
    }
    // Nothing is in flight yet, so the whole queue counts, unlike in update_shoot_num.
    launcher_.shotCount = board_.record.shotCount;
    launcher_.outOfShots = launcher_.shotCount < 1;
}

// Maps a place in the queue to a slot on screen. The second bubble goes to slot 1 with the
// extended preview and to slot 3 without it; a third has a slot only with the extended preview.
int GameScene::slotOf(size_t index) const {
    if (index == 0) return 0;
    if (index == 1) return start_.extendedPreview ? 1 : 3;
    if (index == 2 && start_.extendedPreview) return 2;
    return kNoSlot;
}

// Takes a queue index, whereas slotFactor takes a slot. Index 1 in the plain preview means slot 3
// and so 0.6; a bubble without a slot gets 0.
float GameScene::slotScale(size_t index) const {
    int slot = slotOf(index);
    return slot == kNoSlot ? 0.f : kSlotScale[size_t(slot)];
}

float GameScene::slotFactor(int slot) {
    return slot >= 0 && slot < int(kSlotScale.size()) ? kSlotScale[size_t(slot)] : 0.f;
}

// The factor multiplies the bubble's own base scale. Callers pass 0 to place a bubble at its slot
// with no size, ready for ball_change to grow it.
void GameScene::showInSlot(Bubble& b, int slot, float factor) {
    if (b.getParent() != this) {
        b.removeFromParent(false);
        addChild(&b, kQueueZ);
    }
    b.setPosition(slotPosition(slot));
    b.setScale(factor * b.baseScale);
    b.setVisible(true);
}

// Expects bubbles that have no parent yet, as createLauncherQueue leaves them. They stay hidden
// until show_ball. The loop can stop at the first index without a slot, since no later index has
// one.
void GameScene::placeLauncherQueue() {
    for (size_t i = 0; i < launcher_.queue.size(); ++i) {
        int slot = slotOf(i);
        if (slot == kNoSlot) break;
        Bubble& bubble = *launcher_.queue[i];
        addChild(&bubble, kQueueZ);
        bubble.setPosition(slotPosition(slot));
        bubble.setScale(slotScale(i) * bubble.baseScale);
        bubble.setVisible(false);
    }
}

// A missing holder falls back to the launcher's default place. Otherwise only the direct parent's
// offset is added, without its scale or rotation.
eng::Vec2 GameScene::slotPosition(int slot) const {
    const eng::Node* holder =
        slot >= 0 && slot < int(launcher_.slots.size()) ? launcher_.slots[size_t(slot)] : nullptr;
    if (!holder) return {W_ / 2.f, kLauncherYFactor * H_};
    eng::Vec2 p = holder->getPosition();
    if (const eng::Node* parent = holder->getParent()) p = p + parent->getPosition();
    return p;
}

eng::Vec2 GameScene::launcherPoint() const { return slotPosition(0); }

// Queued colours that have left the board are replaced by those still there, taken in turn. With A
// and B on the board, a queue of C, A, D, D becomes A, A, B, A: the second bubble is kept and does
// not use up a turn.
void GameScene::update_shoot_color(bool withHalo) {
    std::vector<int>& present = launcher_.presentColours;
    present.clear();
    for (const auto& [key, bubble] : board_.map)
        if (isColour(bubble->kind) &&
            std::find(present.begin(), present.end(), bubble->kind) == present.end())
            present.push_back(bubble->kind);

    // With no colour left on the board there is nothing to choose from, and the modulo below would
    // divide by zero.
    if (!present.empty()) {
        size_t cursor = 0;
        for (size_t i = 0; i < launcher_.queue.size(); ++i) {
            Bubble& bubble = *launcher_.queue[i];
            if (!isColour(bubble.kind) ||
                std::find(present.begin(), present.end(), bubble.kind) != present.end())
                continue;
            bubble.change_type(present[cursor]);
            cursor = (cursor + 1) % present.size();
            // The slot test keeps bubbles that are not shown from being scaled to 0.
            if (i <= 2 && slotOf(i) != kNoSlot) bubble.setScale(slotScale(i) * bubble.baseScale);
        }
    }

    if (!launcher_.queue.empty()) {
        Bubble& current = *launcher_.queue.front();
        // A front bubble that is moving is left alone, so a shot in flight is not pulled back to
        // the launcher.
        if (!current.moving && isColour(current.kind)) {
            current.setScale(current.baseScale);
            current.stopAllActions();
            current.setPosition(launcherPoint());
        }
    }
    if (withHalo) change_halo();
}

void GameScene::show_ball() {
    change_halo();
    for (size_t i = 0; i < launcher_.queue.size() && i < 3; ++i) launcher_.queue[i]->setVisible(true);
}

// Meant for when the fired shot is still at the front of the queue, hence the minus one: 10 queued
// give 9 left. With just the fired shot queued, the count is 0 and outOfShots is set while it is
// still flying. The empty case is split off so the count cannot become -1.
void GameScene::update_shoot_num() {
    const auto& queue = launcher_.queue;
    launcher_.shotCount = queue.empty() ? 0 : int(queue.size()) - 1;
    Change_shoot_num(launcher_.shotCount);
    launcher_.outOfShots = launcher_.shotCount < 1;
}
