/*
 * Places a picture on a cairo canvas and saves canvases to disk. The file name's ending picks the
 * format: PNG goes straight to the canvas's own writer, while JPEG is first converted from cairo's
 * 32-bit pixels into a 24-bit SDL surface.
 */
#include "tools/artgen/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "tools/common/OutputFile.h"

namespace art {

void drawAt(const toolkit::CairoCanvas& canvas, const Picture& pic, double x, double y) {
    cairo_t* cr = canvas.cr();
    // The save and restore pair confines the shift and the clip to this picture, so the next one
    // on the canvas starts clean.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, pic.w, pic.h);
    cairo_clip(cr);
    cairo_new_path(cr);
    pic.draw(cr, pic.w, pic.h);
    cairo_restore(cr);
}

namespace {

bool endsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    // The length test must come first, as the unsigned subtraction would wrap for a name shorter
    // than the tail.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// JPEG has no alpha: composite over black, the colour behind every
// full-screen picture in the game.
bool writeJpeg(const toolkit::CairoCanvas& canvas, const std::string& path) {
    // The static runs IMG_Init once, and later calls reuse its result, failure included.
    static const bool ready = (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) != 0;
    if (!ready) {
        std::fprintf(stderr, "og_artgen: no JPEG support: %s\n", IMG_GetError());
        return false;
    }
    // Cairo may still hold pending drawing, so it has to be flushed before its pixels are read
    // directly.
    cairo_surface_flush(canvas.surface());
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 24, SDL_PIXELFORMAT_RGB24);
    if (!out) return false;
    const unsigned char* src = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    auto* dst = static_cast<unsigned char*>(out->pixels);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(src + y * stride);
        // Rows may be padded on both sides, so each is found by its surface's own stride or pitch,
        // not by the width.
        unsigned char* o = dst + y * out->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            uint32_t p = row[x];  // premultiplied ARGB: over black it is the colour as stored
            // Half-transparent white is stored as 0x80808080 and comes out as grey 128.
            o[3 * x] = (p >> 16) & 0xff;
            o[3 * x + 1] = (p >> 8) & 0xff;
            o[3 * x + 2] = p & 0xff;
        }
    }
    bool ok = IMG_SaveJPG(out, path.c_str(), 90) == 0;
    if (!ok) std::fprintf(stderr, "og_artgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace

bool writeImage(const toolkit::CairoCanvas& canvas, const std::string& path) {
    if (!endsWith(path, ".jpg") && !endsWith(path, ".jpeg")) return canvas.writePng(path);
    return toolkit::makeParentFolders(path) && writeJpeg(canvas, path);
}

}  // namespace art
