#include "src/play/scene/KeyboardAim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kHalfTurn = 1800;  // tenths of a degree
constexpr const char* kSwapButton = "Image_shoot";

eng::EventDispatcher& events() { return eng::Director::getInstance().getEventDispatcher(); }
uint64_t frame() { return eng::Director::getInstance().getTotalFrames(); }

}  // namespace

void KeyboardAim::onKeyPressed(eng::KeyCode key, bool fine) {
    const int step = fine ? kFineStep : kStep;
    switch (key) {
        case eng::KeyCode::Left:
            turn(step);
            break;
        case eng::KeyCode::Right:
            turn(-step);
            break;
        case eng::KeyCode::Space:
        case eng::KeyCode::Enter:
        case eng::KeyCode::PadA:
            release();
            break;
        case eng::KeyCode::Tab:
        case eng::KeyCode::PadX:
            swap();
            break;
        default:
            break;
    }
}

eng::Vec2 KeyboardAim::touchPoint() const {
    const double radians = angle_ / 10.0 * std::numbers::pi / 180.0;
    const eng::Vec2 ray{float(std::cos(radians)), float(std::sin(radians))};
    return screen_.launcherPoint() + ray * kReach;
}

void KeyboardAim::turn(int tenths) {
    angle_ = std::clamp(angle_ + tenths, kLowest, kHalfTurn - kLowest);
    queue(touching() ? eng::TouchPhase::Moved : eng::TouchPhase::Began);
}

// A press without an aim shown is a tap where the aim points.
void KeyboardAim::release() {
    if (!touching()) queue(eng::TouchPhase::Began);
    queue(eng::TouchPhase::Ended);
}

void KeyboardAim::swap() {
    const eng::Node* launcher = screen_.launcher().widget.get();
    auto* button =
        launcher ? dynamic_cast<eng::ui::Widget*>(launcher->findDescendantByName(kSwapButton)) : nullptr;
    if (!button || !button->isVisibleInTree() || !button->isTouchEnabled()) return;
    screen_.change_ball(button, eng::ui::TouchEventType::BEGAN);
}

// The screen counts a touch it aims with; one it set aside (shot in flight,
// input closed, just after a shot) it holds uncounted, and moving that one
// would show nothing, so the next key starts a new touch.
bool KeyboardAim::touching() const {
    return down_ && (frame() == downFrame_ || screen_.aimState().touchCount > 0);
}

void KeyboardAim::queue(eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Began) {
        if (down_) events().queueTouch(eng::TouchPhase::Cancelled, kTouchId, touchPoint());
        down_ = true;
        downFrame_ = frame();
    } else if (phase == eng::TouchPhase::Ended) {
        down_ = false;
    }
    events().queueTouch(phase, kTouchId, touchPoint());
}
