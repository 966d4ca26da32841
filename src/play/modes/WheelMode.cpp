/*
 * Turns the board when a shot lands off centre, keeps the figures on it upright, and sends the elf
 * from the hub to the goal icon when the goal is met. A landing leads from shotLanded through
 * turnFor to ghost_rotary, which keeps the wall check armed for the length of the turn. The elf's
 * state runs from OnHub through Flying to Freed, and leaving OnHub is what stops a second flight.
 */
#include "src/play/modes/WheelMode.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/board/OneShotEffect.h"

namespace {

constexpr const char* kElfFile = "xiaojingling/xiaojingling.ExportJson";
constexpr const char* kElfName = "xiaojingling";
constexpr const char* kIdle = "daiji";
constexpr const char* kStruck = "shouji";
constexpr const char* kBatFigure = "Dragon";
constexpr const char* kGearFigure = "chilun";
constexpr float kFlightCurveX = 360.f;
constexpr float kFlightCurveDrop = 100.f;

eng::RefPtr<eng::Armature> makeElf() {
    eng::RefPtr<eng::Armature> elf = loadArmature(kElfName, kElfFile);
    if (elf) elf->setScale(WheelMode::kElfScale);
    return elf;
}

}  // namespace

// The hit is measured from the hub, the board's origin, so hits farther out turn the wheel more,
// and hits within one cell not at all. For a flight (0, 1) from (100, 0) with the hub at (0, 200),
// the cross product is 100, so the turn is negative.
float WheelMode::turnFor(eng::Vec2 velocity, eng::Vec2 shot, eng::Vec2 hub, eng::Vec2 hit, float cell) {
    const float distance = hit.length();
    if (distance <= cell) return 0.f;
    const eng::Vec2 toHub = hub - shot;
    // The hub lies counter-clockwise of the flight: the shot passes right of it.
    const bool passesRight = velocity.x * toHub.y - velocity.y * toHub.x > 0.f;
    const float turn = kTurnPerPixel * distance;
    return passesRight ? -turn : turn;
}

// Touching a line already counts: with a cell of 60, a bubble at x = 30 is beyond the left border.
bool WheelMode::beyondBorders(eng::Vec2 s, float width, float height, float cell) {
    const float r = cell / 2.f;
    return s.x - r <= 0.f || s.x + r >= width || s.y + r >= kTopLine * height ||
           s.y - r <= kFloorLine * height;
}

// Cancels the board's turn for a child of it: a board at 30 gives 330, together a full turn.
float WheelMode::uprightAngle(float boardRotation) { return 360.f - CCCalculate::keep_in_360(boardRotation); }

void WheelMode::Always_vertical(Bubble& bubble, float angle) {
    eng::Node* figure = bubble.getChildByName(kBatFigure);
    if (!figure) figure = bubble.getChildByName(kGearFigure);
    if (figure) figure->setRotation(angle);
}

void WheelMode::setUp() { init_ghost(); }

void WheelMode::init_ghost() {
    eng::Node* board = wheel_.wheelNode();
    elf_ = makeElf();
    if (!board || !elf_) return;
    elf_->setPosition(0.f, 0.f);
    board->addChild(elf_, kElfZ);
    elf_->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature* a, eng::MovementEventType type, const std::string& movement) {
            animationEvent_ghost_hitend(a, type, movement);
        });
    elf_->getAnimation()->play(kIdle);
}

void WheelMode::animationEvent_ghost_hitend(eng::Armature*, eng::MovementEventType type,
                                            const std::string& movement) {
    // Only the struck movement leads back to idle; the end of any other is ignored.
    if (type == eng::MovementEventType::Complete && movement == kStruck) elf_->getAnimation()->play(kIdle);
}

int WheelMode::countGoal() const {
    // A single entry is the hub, so the wheel is clear and counts as one unit, capped by the goal
    // count.
    return wheel_.boardEntries() < 2 ? std::min(1, std::max(host().goalCount(), 0)) : 0;
}

void WheelMode::checkGoalEachFrame() {
    if (!wheel_.goalOpen() || wheel_.addingShots() || wheel_.boardEntries() > 1) return;
    checkGoal();
}

void WheelMode::goalCompleted() { show_ghostFly(); }

void WheelMode::show_ghostFly() {
    if (elfState_ != Elf::OnHub) return;
    elfState_ = Elf::Flying;
    wheel_.wheelSound(kFreedSound);
    if (elf_) elf_->setVisible(false);
    eng::Node* board = wheel_.wheelNode();
    eng::Node* hud = wheel_.goalHud();
    // Without a board, its parent, a HUD or a figure there is no flight, and the elf counts as
    // arrived at once so that the icon still lights.
    eng::RefPtr<eng::Armature> flying = board && board->getParent() && hud ? makeElf() : nullptr;
    if (!flying) {
        elfArrived();
        return;
    }
    // The board's position is in its parent's coordinates, so the parent does the conversion.
    const eng::Vec2 from =
        hud->convertToNodeSpace(board->getParent()->convertToWorldSpace(board->getPosition()));
    const eng::Vec2 bend{kFlightCurveX, from.y - kFlightCurveDrop};
    flying->setPosition(from);
    hud->addChild(flying, kFlyingElfZ);
    flying->getAnimation()->play(kStruck);
    flying->runAction(eng::Sequence::create(
        CCCalculate::GetBezier(kFlightSeconds, wheel_.goalIconInHud(), bend, {0.f, 0.f}),
        eng::CallFunc::create([this] { elfArrived(); }), eng::RemoveSelf::create()));
}

void WheelMode::elfArrived() {
    elfState_ = Elf::Freed;
    wheel_.goalLight();
}

void WheelMode::shotLanded(eng::Vec2 velocity, eng::Vec2 shotPos, eng::Vec2 hitPos) {
    eng::Node* board = wheel_.wheelNode();
    if (!board) return;
    ghost_rotary(turnFor(velocity, shotPos, board->getPosition(), hitPos, wheel_.wheelCell()));
}

void WheelMode::ghost_rotary(float turn) {
    wheel_.wheelSound(kTurnSound);
    eng::Node* board = wheel_.wheelNode();
    // A turn still running stops where it is; this one adds to it.
    board->stopAllActions();
    // Stopping the old turn also drops its disarm call, so the check stays armed until this turn
    // ends. The time grows with the angle, and a zero turn still arms and disarms.
    board->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { wheel_.armWallCheck(); }),
        eng::EaseExponentialOut::create(eng::RotateBy::create(std::fabs(turn) / kTurnSpeed, turn)),
        eng::CallFunc::create([this] { wheel_.disarmWallCheck(); })));
}

void WheelMode::shotSettling() {
    // Once the elf has left the hub, its hidden figure is no longer animated.
    if (elf_ && elfState_ == Elf::OnHub) elf_->getAnimation()->play(kStruck);
}

void WheelMode::keepUpright() {
    eng::Node* board = wheel_.wheelNode();
    if (!board) return;
    const float angle = uprightAngle(board->getRotation());
    keep_ghost_on(angle);
    wheel_.forEachWheelBubble([angle](Bubble& b) { Always_vertical(b, angle); });
}

void WheelMode::keep_ghost_on(float angle) {
    if (elf_) elf_->setRotation(angle);
}
