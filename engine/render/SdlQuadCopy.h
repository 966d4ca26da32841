// Recognises a textured rectangle among triangles so the software renderer
// can draw it as a picture copy: SDL's software triangle filler samples
// textures up to half a texel off (visible on magnified small pictures) and
// is far slower than its copy routines for turned or mirrored sprites.
// Required for: SdlRenderer on software backends.
#pragma once

#include <SDL.h>

namespace eng {

struct QuadCopy {
    SDL_Rect source;     // texels
    SDL_FRect box;       // output pixels, y down, before turning
    double degrees = 0;  // clockwise about the box centre
    bool flipVertical = false;
    SDL_Color color{};
    // Not turned: the picture's rows run along x, mirrored or not; `box`
    // is then where it lands.
    bool straight = false;
    bool mirrorX = false, mirrorY = false;
    // Where the picture's top-left corner lands, and the ends of its top
    // row and its left column (output pixels, y down).
    SDL_FPoint origin{}, rowEnd{}, columnEnd{};
    SDL_FPoint corners[4];  // the quad as drawn (for clip bounds)
};

// True when indices[0..5] (into `vertices`) are two triangles covering one
// rectangle, all four corners share one colour, and their texture
// coordinates span an axis-aligned rectangle laid on it corner to corner
// (turned and mirrored allowed, skew not). `textureW` x `textureH` texels.
bool matchQuadCopy(const SDL_Vertex* vertices, const int* indices, int textureW, int textureH, QuadCopy& out);

}  // namespace eng
