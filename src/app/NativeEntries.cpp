/*
 * Turns calls from the platform side into game actions: a closed video pays the reward of the
 * stored video type, and a text travels on as a notification with the string as its object.
 */
#include "src/app/NativeEntries.h"

#include "engine/notify/NotificationCenter.h"
#include "engine/notify/StringObject.h"
#include "platform/NativeEntries.h"
#include "src/common/GameUtil.h"
#include "src/data/UserDataCenter.h"

extern "C" {

// The pending type stays stored: a second close pays again.
void Java_com_quarnfel_vro_AppActivity_closeVideo() {
    GameUtil::getVideoReward(UserDataCenter::getVideoType());
}

void Java_com_wrenq_Orbglimmers_Orbglimmers_SendToGame(void*, void*, const char* message) {
    // A null message becomes an empty text.
    eng::RefPtr<eng::StringObject> text = eng::StringObject::create(message ? message : "");
    eng::NotificationCenter::getInstance().postNotification("Java_call_C", text.get());
}
}

void registerNativeEntries() {
    platform::setNativeEntries(
        {&Java_com_quarnfel_vro_AppActivity_closeVideo, &Java_com_wrenq_Orbglimmers_Orbglimmers_SendToGame});
}
