// The black backdrop every dialog sits on: a colour layer centred on the
// screen and scaled by 4 so that it covers it whatever the dialog's scale.
#pragma once

#include <cstdint>

namespace eng {
class Node;
}

inline constexpr float kDialogBackdropScale = 4.f;

void addDialogBackdrop(eng::Node& dialog, uint8_t opacity);
