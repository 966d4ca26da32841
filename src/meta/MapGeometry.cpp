#include "src/meta/MapGeometry.h"

#include <algorithm>

#include "src/data/BubbleDataCenter.h"

namespace {
// The content above the view at a scale of 1, and where the focus level
// rests above the bottom of the screen.
constexpr float kScrollRange = 6968.f;
constexpr float kFocusLift = 365.f;
// Button rows from level 101 on were laid out 245 px lower on the map.
constexpr float kLaterLevelsDrop = 245.f;
}  // namespace

eng::Vec2 MapGeometry::buttonPosition(int index, float x, float y, int page) {
    float d = 0.f;
    if (page == 9)
        d = 10895.f - y;
    else if (page == 7)
        d = (index <= 100 ? 8956.f : 8941.f) - y;
    else if (page == 8)
        d = (index <= 100 ? 10236.f : 9746.f) - y;
    else
        d = float(page * kPageHeight) - y - 4.f - (index > 100 ? kLaterLevelsDrop : 0.f);
    return {x + 33.5f, d - 29.f};
}

MapGeometry::Range MapGeometry::immediateRange(int focus, int unlocked) {
    Range r;
    r.first = focus < 31 ? 0 : focus - 30;
    r.last = focus + 29 < unlocked ? focus + 30 : unlocked;
    r.first = std::clamp(r.first, 0, std::max(unlocked, 0));
    r.last = std::clamp(r.last, r.first, std::max(unlocked, 0));
    return r;
}

float MapGeometry::focusScrollPercent(float y, float visibleWidth) {
    const float h = kScrollRange * visibleWidth / 720.f;
    return ((h - y) + kFocusLift) / h * 100.f;
}

int MapGeometry::decorationPage(float innerY) { return int(-innerY + 90.f) / kPageHeight; }

int MapGeometry::gateOf(int level) {
    const auto& gates = BubbleDataCenter::kGateLevels;
    const auto* at = std::find(std::begin(gates), std::end(gates), level);
    return at == std::end(gates) ? 0 : int(at - std::begin(gates)) + 1;
}
