// The game's calls into the phone's platform side: interstitial ads and
// rewarded videos, looked up by method name and signature on the platform
// activity class (a lookup that fails skips the call), and analytics events.
#pragma once

#include <string>

class AdPlayer {
public:
    // One analytics event for the platform's hook.
    static void reportAnalytics(const std::string& event);
    static void showIntersAd();
    // False when the platform cannot say.
    static bool hasAwardRedeo();
    // Store the reward type first (UserDataCenter::setVideoType).
    static void showAwardRedeo();
};
