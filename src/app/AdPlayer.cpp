/*
 * Turns the game's ad requests into named static calls on the platform activity class and keeps no
 * state of its own.
 */
#include "src/app/AdPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/StaticMethods.h"

void AdPlayer::showIntersAd() {
    eng::log::debug("adtime-->%ld", long(eng::WallClock::now()));
    platform::callStaticVoidMethod(platform::kActivityClass, "showInterAd", "()V");
}

bool AdPlayer::hasAwardRedeo() {
    bool available = false;
    // A failed lookup counts as no video, so the game offers none.
    if (!platform::callStaticBooleanMethod(platform::kActivityClass, "hasVideoAd", "()Z", available))
        return false;
    return available;
}

void AdPlayer::showAwardRedeo() {
    platform::callStaticVoidMethod(platform::kActivityClass, "playVideoAd", "()V");
}
