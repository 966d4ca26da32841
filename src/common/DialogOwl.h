// The owl that perches on the pause and exit dialogs' panels: the skeletal
// animation "UI_maotouying", playing its first movement.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {
class Armature;
class Node;
}  // namespace eng

class DialogOwl {
public:
    static constexpr const char* kArmature = "UI_maotouying";
    static constexpr const char* kPicture = "UI_maotouying/UI_maotouying0.png";
    static constexpr const char* kAtlas = "UI_maotouying/UI_maotouying0.plist";
    static constexpr const char* kDescription = "UI_maotouying/UI_maotouying.ExportJson";

    // Adds the owl to `panel` at `z`, at the panel's centre + `offset`; the
    // title preloads it, else it is loaded here. Null (nothing added) when
    // the panel or the animation is missing.
    static eng::Armature* perchOn(eng::Node* panel, int z, eng::Vec2 offset);
};
