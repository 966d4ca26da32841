// How the built-in player answers an open guide, as a person would: a tap
// in the middle of the hole of a highlight guide (which also shoots at the
// bubble it shows), a tap anywhere for a guide without a hole.
#pragma once

class GameScene;

namespace sim {

// Taps the open guide away; false when none is open.
bool answerGuide(const GameScene& play);

}  // namespace sim
