/*
 * Plays the platform side for the game through one bridge object, created on first use.
 * playVideoAd() starts a video, and either the scheduler's timer or closeVideo() ends it; both
 * ends meet in finishShownVideo(), which tells the game through the native entries. A non-null
 * overlay_ marks a shown video whose timer is still pending.
 */
#include "platform/PlatformBridge.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sched/Scheduler.h"
#include "platform/NativeEntries.h"
#include "platform/VideoOverlay.h"

namespace platform {

namespace {
std::unique_ptr<PlatformBridge>& slot() {
    static std::unique_ptr<PlatformBridge> bridge;
    return bridge;
}
const char* const kVideoTimer = "platform.video";
}  // namespace

PlatformBridge& PlatformBridge::getInstance() {
    if (!slot()) slot().reset(new PlatformBridge());
    return *slot();
}

void PlatformBridge::destroyInstance() {
    PlatformBridge* bridge = slot().get();
    // The timer's callback holds a raw pointer to the bridge, so it must be gone before the object
    // is freed.
    if (bridge && bridge->overlay_)
        eng::Director::getInstance().getScheduler().unschedule(kVideoTimer, bridge);
    slot().reset();
}

void PlatformBridge::showInterAd() {
    ++interstitials_;
    eng::log::debug("adtime-->%ld", static_cast<long>(eng::WallClock::now()));
}

void PlatformBridge::reportAnalytics(const std::string& event) {
    analytics_.push_back(event);
    eng::log::debug("analytics-->%s", event.c_str());
}

void PlatformBridge::playVideoAd() {
    // Refused requests count too; only an accepted one sets videoPlaying_.
    ++videoRequests_;
    if (!videoAvailable_ || videoPlaying_) return;
    videoPlaying_ = true;
    if (playback_ == VideoPlayback::Shown) showVideo();
}

void PlatformBridge::showVideo() {
    eng::Director& director = eng::Director::getInstance();
    overlay_ = VideoOverlay::create(kVideoSeconds);
    if (eng::Scene* scene = director.getRunningScene()) scene->addChild(overlay_, kVideoZOrder);
    // Timed by the bridge, not the overlay: a scene change under the video
    // must not swallow its end.
    director.getScheduler().schedule([this](float) { finishShownVideo(); }, this, 0.f, 0, kVideoSeconds,
                                     false, kVideoTimer);
}

void PlatformBridge::finishShownVideo() {
    if (overlay_) overlay_->removeFromParent();
    overlay_.reset();
    // Cleared before the entry runs, so the game may ask for the next video from inside it.
    videoPlaying_ = false;
    if (auto entry = nativeEntries().closeVideo) entry();
}

void PlatformBridge::closeVideo() {
    // Without this the timer would fire later and report the same video closed twice.
    if (overlay_) eng::Director::getInstance().getScheduler().unschedule(kVideoTimer, this);
    finishShownVideo();
}

void PlatformBridge::sendToGame(const std::string& message) {
    messages_.push_back(message);
    if (auto entry = nativeEntries().sendToGame) entry(nullptr, nullptr, message.c_str());
}

void PlatformBridge::backKey() { sendToGame("ExitGame"); }

}  // namespace platform
