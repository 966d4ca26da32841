/*
 * Sends the click through AudioManager, so switched-off or paused effects silence it while acts
 * still reports the lift.
 */
#include "src/common/ButtonClick.h"

#include "src/common/AudioManager.h"

void ButtonClick::play() { AudioManager::GetInstance()->playSoundByTag(AudioManager::kClickSound); }

bool ButtonClick::acts(eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::BEGAN) play();
    return type == eng::ui::TouchEventType::ENDED;
}
