// The built-in player of --autoplay in its simplest form: it touches the
// screen like a person, aiming each shot at a free cell beside a bubble of
// the current bubble's colour, and refuses the continue offer, so every
// level ends in a result dialog. Its choices come from its own fixed-seed
// generator, so the game's random draws are the same as without it.
#pragma once

namespace sim {

// Called before every frame; true once a won or game-over dialog is open.
bool trivialPlayerFrame();

}  // namespace sim
