// The desktop's side of the game's calls into the platform: the game names a
// static method of a platform class by name and signature, as it would on
// the phone; a method the platform side does not have is skipped.
#pragma once

#include <string>

namespace platform {

// The phone's activity class that holds the ad and video methods.
inline constexpr const char* kActivityClass = "com/quarnfel/vro/AppActivity";

// True when the method exists and was called.
bool callStaticVoidMethod(const std::string& className, const std::string& method,
                          const std::string& signature);
// True when the method exists; its answer goes to `result`.
bool callStaticBooleanMethod(const std::string& className, const std::string& method,
                             const std::string& signature, bool& result);

}  // namespace platform
