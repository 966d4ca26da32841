#include "src/sim/player/GuideAnswer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "src/play/tutorial/NewbieGuideLayer.h"
#include "src/sim/GuideSnapshot.h"

namespace sim {

namespace {
// Any tap closes a guide without a hole; this one is on the speech panel,
// clear of the launcher.
constexpr eng::Vec2 kAnyTap{360.f, 200.f};
}  // namespace

bool answerGuide(const GameScene& play) {
    const NewbieGuideLayer* guide = openGuide(&play);
    if (!guide) return false;
    const std::optional<NewbieGuideLayer::Hole> hole = guide->hole();
    const eng::Vec2 at = hole ? hole->centre : kAnyTap;
    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    events.queueTouch(eng::TouchPhase::Began, 0, at);
    events.queueTouch(eng::TouchPhase::Ended, 0, at);
    return true;
}

}  // namespace sim
