/*
 * Loads a picture and wraps its pixels in a temporary SDL surface, kept just long enough to give
 * the window its icon.
 */
#include "engine/app/WindowIcon.h"

#include <SDL.h>

#include "engine/res/Image.h"

namespace eng {

void setWindowIcon(SDL_Window* window, const std::string& file) {
    if (!window || file.empty()) return;
    Image picture;
    if (!picture.loadFromFile(file)) return;
    // The surface borrows the picture's pixels, so `picture` must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels().data(), picture.width(), picture.height(), 32,
                                           picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // SDL copies the pixels, so the picture may go.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace eng
