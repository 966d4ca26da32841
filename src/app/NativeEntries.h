// The game's native entries, named as the phone's platform side calls them,
// and their registration with the platform side.
#pragma once

extern "C" {

// A rewarded video was closed: its reward is paid.
void Java_com_quarnfel_vro_AppActivity_closeVideo();
// A text message (UTF-8) for the game: posted as the "Java_call_C" notification.
void Java_com_wrenq_Orbglimmers_Orbglimmers_SendToGame(void* env, void* object, const char* message);
}

// Hands both entries to the platform side; start-up does it first.
void registerNativeEntries();
