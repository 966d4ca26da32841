// What a colour bubble can wear over its colour. Level records and bubbles
// keep the overlay as a plain int and compare it with these names.
#pragma once

namespace Overlay {

enum Kind : int {
    None = 0,
    Cloud = 1,       // under a cloud until a shot lands beside it
    BatCarrier = 2,  // carried by a bat
    Discolor = 4,    // changes colour
};

}  // namespace Overlay
