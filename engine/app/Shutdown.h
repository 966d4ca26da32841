// Ends every engine singleton, for the end of the process or a test that
// must start from nothing. The director goes first: its running scene exits
// while the sound, the caches and the files it may still use are there.
// The game's own singletons end before this (their screens are already gone
// then, and they may still play or read through the engine).
#pragma once

namespace eng {

// The director (with its scheduler, actions and input), the sound engine,
// the notification centre, the resource caches, the file search, the view
// and a pinned clock; last, the objects they let go are freed. Harmless
// when nothing was brought up; everything comes back fresh on next use.
void shutdown();

}  // namespace eng
