// Gives a window its icon from a picture found through the resource search
// paths. A missing or unreadable picture leaves the system's icon (and is
// logged once, as every missing asset).
#pragma once

#include <string>

struct SDL_Window;

namespace eng {

void setWindowIcon(SDL_Window* window, const std::string& file);

}  // namespace eng
