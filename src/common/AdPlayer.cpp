/*
 * Hands each request to the platform layer at once and keeps no state; only the video query brings
 * an answer back.
 */
#include "src/common/AdPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/PlatformBridge.h"
#include "platform/StaticMethods.h"

void AdPlayer::reportAnalytics(const std::string& event) {
    platform::PlatformBridge::getInstance().reportAnalytics(event);
}

void AdPlayer::showIntersAd() {
    eng::log::debug("adtime-->%ld", long(eng::WallClock::now()));
    platform::callStaticVoidMethod(platform::kActivityClass, "showInterAd", "()V");
}

bool AdPlayer::hasAwardRedeo() {
    bool available = false;
    // Two booleans are in play: the return value tells whether the call went through, and the
    // platform's answer arrives in available.
    if (!platform::callStaticBooleanMethod(platform::kActivityClass, "hasVideoAd", "()Z", available))
        return false;
    return available;
}

void AdPlayer::showAwardRedeo() {
    platform::callStaticVoidMethod(platform::kActivityClass, "playVideoAd", "()V");
}
