// How every button of the game answers a touch: the click sounds as the
// finger lands, the button acts as it lifts.
#pragma once

#include "engine/ui/Widget.h"

class ButtonClick {
public:
    // The click sound itself (effect 33), for buttons that act on their own phases.
    static void play();
    // Plays the click on BEGAN; true on ENDED only, the moment the button acts.
    static bool acts(eng::ui::TouchEventType type);
};
