#include "src/play/scene/PopLabelFade.h"

#include <algorithm>

PopLabelFade PopLabelFade::of(float fromY, float toY, float height, float hudBottom, float flight) {
    // The share of the flight after which the label's top is at the HUD's edge.
    float share = 1.f;
    if (toY > fromY) share = std::clamp((hudBottom - height - fromY) / (toY - fromY), 0.f, 1.f);
    const float end = share * std::max(flight, 0.f);
    const float start = std::max(end - kSeconds, 0.f);
    return {start, end - start};
}
