// The desktop window's size and fullscreen state, kept between runs in the
// user's configuration folder (not in the game's store: they belong to this
// machine's screen, not to the player's progress).
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Geometry.h"

namespace eng {

struct WindowSettings {
    Size size;  // the window's size when not fullscreen, in window points
    bool fullscreen = false;
    bool operator==(const WindowSettings&) const = default;
};

// $XDG_CONFIG_HOME/orbglimmers/window.json, else under ~/.config; empty
// when neither is set.
std::filesystem::path windowSettingsPath();
// Nothing for a missing, unreadable or garbled file, or one with a size
// out of 1..16384 a side.
std::optional<WindowSettings> loadWindowSettings(const std::filesystem::path& file);
// Writes a new file and puts it in place, so a run that dies meanwhile
// leaves the old one whole. False when it could not.
bool saveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace eng
