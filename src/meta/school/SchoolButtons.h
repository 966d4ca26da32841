// What the school's dialogs share: the press feedback of their potion and
// production buttons, opening an explanation over the map, and leaving
// both dialogs for the pre-level dialog.
#pragma once

#include "engine/ui/Widget.h"

class MagicSchool;

namespace school {

inline constexpr const char* kSchoolName = "MagicSchool";
inline constexpr const char* kExplainName = "MagicExplain";
inline constexpr float kPressedScale = 0.85f;

// Click and squeeze as the finger lands, back to size as it lifts or
// leaves; true as it lifts, the moment the button acts.
bool pressed(eng::ui::Widget* button, eng::ui::TouchEventType type);
// The explanation of potion `index` added to `map` (nothing without a map).
void openExplain(eng::Node* map, int index);
// Closes the explanation, the school and any pre-level dialog on `map` and
// opens the pre-level dialog of the revealed level.
void goToLevel(eng::Node* map);
// The school open on `map`, or null.
MagicSchool* schoolOn(eng::Node* map);

}  // namespace school
