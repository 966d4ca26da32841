// The phone's platform side, played by the desktop: interstitial ads and
// analytics events (log lines), rewarded videos (always available unless switched off), the back
// key, and the messages it sends into the game through the native entries.
//
// A rewarded video either shows a visible stand-in over the running scene
// for kVideoSeconds and then reports itself closed (windowed runs), or is
// only recorded until the harness reports it closed (headless runs).
// Frame thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"

namespace eng {
class Node;
}

namespace platform {

enum class VideoPlayback { Recorded, Shown };

class PlatformBridge {
public:
    static constexpr float kVideoSeconds = 2.f;
    // Above every screen and dialog the game adds.
    static constexpr int kVideoZOrder = 1 << 30;

    static PlatformBridge& getInstance();
    static void destroyInstance();

    // Game -> platform.
    void showInterAd();
    bool hasVideoAd() const { return videoAvailable_; }
    // Ignored while a video plays or when none is available.
    void playVideoAd();
    // One analytics event. No service listens on the desktop: the event is
    // logged and kept for the state dump.
    void reportAnalytics(const std::string& event);

    // Desktop settings (--no-video; windowed or headless).
    void setVideoAvailable(bool on) { videoAvailable_ = on; }
    void setVideoPlayback(VideoPlayback mode) { playback_ = mode; }

    // Platform -> game.
    // The video ended: the closed-video native entry runs.
    void closeVideo();
    // Delivers `message` through the message native entry.
    void sendToGame(const std::string& message);
    // The phone's back key: the platform side asks the game to exit.
    void backKey();

    // What happened so far (the state dump reports it).
    int interstitialsShown() const { return interstitials_; }
    int videoRequests() const { return videoRequests_; }
    bool isVideoPlaying() const { return videoPlaying_; }
    const std::vector<std::string>& messagesSent() const { return messages_; }
    const std::vector<std::string>& analyticsReports() const { return analytics_; }

private:
    PlatformBridge() = default;
    void showVideo();
    void finishShownVideo();

    bool videoAvailable_ = true;
    VideoPlayback playback_ = VideoPlayback::Recorded;
    bool videoPlaying_ = false;
    eng::RefPtr<eng::Node> overlay_;
    int interstitials_ = 0;
    int videoRequests_ = 0;
    std::vector<std::string> messages_;
    std::vector<std::string> analytics_;
};

}  // namespace platform
