// The two native entries through which the phone's platform side calls into
// the game. The game registers them at start-up (the platform side links
// nothing of the game); the platform stand-in calls them on the frame
// thread, as the phone's platform side queues them there. An entry not
// registered is skipped.
#pragma once

namespace platform {

struct NativeEntries {
    // A rewarded video was closed.
    void (*closeVideo)() = nullptr;
    // A text message (UTF-8) for the game; env and object are unused off the phone.
    void (*sendToGame)(void* env, void* object, const char* message) = nullptr;
};

void setNativeEntries(const NativeEntries& entries);
const NativeEntries& nativeEntries();

}  // namespace platform
