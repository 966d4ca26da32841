// The two native entries through which the phone's platform side calls into
// the game. The game defines them; the platform stand-in calls them on the
// frame thread, as the phone's platform side queues them there.
#pragma once

extern "C" {

// A rewarded video was closed.
void Java_com_quarnfel_vro_AppActivity_closeVideo();
// A text message (UTF-8) for the game; env and object are unused off the phone.
void Java_com_wrenq_Orbglimmers_Orbglimmers_SendToGame(void* env, void* object, const char* message);
}
