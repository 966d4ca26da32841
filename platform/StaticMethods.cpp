/*
 * Matches class, signature and method strings by exact comparison and forwards the known ones to
 * the PlatformBridge instance. A combination that does not match returns false and calls no
 * method.
 */
#include "platform/StaticMethods.h"

#include "platform/PlatformBridge.h"

namespace platform {

bool callStaticVoidMethod(const std::string& className, const std::string& method,
                          const std::string& signature) {
    if (className != kActivityClass || signature != "()V") return false;
    PlatformBridge& bridge = PlatformBridge::getInstance();
    if (method == "showInterAd") {
        bridge.showInterAd();
        return true;
    }
    if (method == "playVideoAd") {
        bridge.playVideoAd();
        return true;
    }
    return false;
}

bool callStaticBooleanMethod(const std::string& className, const std::string& method,
                             const std::string& signature, bool& result) {
    // `result` is written only on success, so callers should set their own default first.
    if (className != kActivityClass || signature != "()Z" || method != "hasVideoAd") return false;
    result = PlatformBridge::getInstance().hasVideoAd();
    return true;
}

}  // namespace platform
