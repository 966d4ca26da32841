// The parts the game's dialogs are built from, one step each: a mask that
// keeps touches from the screen below, the layout file with the shared
// position fix (shown, or hidden until the dialog shows it), the panel
// picture at the screen centre and the close button on it. The dimmed
// backdrop under them all is addDialogBackdrop.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/ui/Widget.h"

namespace eng {
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class TheMaskLayer;

class DialogShell {
public:
    static constexpr const char* kClosePicture = "newres/btn_close.png";

    // A touch-swallowing mask added to `dialog` at `z`.
    static TheMaskLayer* addMask(eng::Node& dialog, int z = 0);
    // The same, anchored at the screen centre, so a pop-in scales it about there.
    static TheMaskLayer* addCentredMask(eng::Node& dialog, int z = 0);

    // Adds `layout` to `parent` and applies the shared position fix to it.
    static void placeLayout(eng::Node& parent, eng::Node& layout);
    // Loads `file` and places it in `parent`; null (nothing added) when it is missing.
    static eng::Node* addLayout(eng::Node& parent, const char* file);
    // The same, hidden until the dialog shows it.
    static eng::Node* addHiddenLayout(eng::Node& parent, const char* file);

    // The panel picture, added to `parent` at the screen centre.
    static eng::Sprite* addCentredBackground(eng::Node& parent, const char* picture);
    // The point `fraction` of the way across and up `background`, in its own space.
    static eng::Vec2 spotOn(const eng::Node& background, eng::Vec2 fraction);
    // The close button, named `name`, added to `background` at `fraction` of it.
    static eng::ui::Button* addCloseButton(eng::Node& background, const char* name, eng::Vec2 fraction,
                                           eng::ui::Widget::TouchCallback onTouch);
    // `onTouch` listens to `node` when it is a widget: that widget, else null.
    static eng::ui::Widget* wireButton(eng::Node* node, eng::ui::Widget::TouchCallback onTouch);
};
