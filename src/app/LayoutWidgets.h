// The widgets the game looks up by name in each layout file it opens: the
// title's start button, the map's frame and markers, each dialog's buttons
// and labels, the play screen's HUD. A layout that lacks one still loads, and
// the screen goes on without that widget, so only the data check tells.
// Required for: the data check (--check-data).
#pragma once

#include <string>
#include <vector>

namespace eng::ui {
struct WidgetDesc;
}

class LayoutWidgets {
public:
    struct Entry {
        std::string file;
        // "NAME", or "PARENT/NAME" for a widget the game seeks under
        // another named one (more levels allowed).
        std::vector<std::string> names;
    };

    // Every layout the game opens, with the names it looks up there.
    static const std::vector<Entry>& table();
    // The names of `entry` that the widget tree under `root` lacks.
    static std::vector<std::string> missing(const eng::ui::WidgetDesc& root, const Entry& entry);
};
