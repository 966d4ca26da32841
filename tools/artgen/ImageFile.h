// Rendering a registered picture to pixels and writing pixels to disk:
// PNG through cairo, JPEG through SDL_image (the same library the engine
// decodes with). Both writers are byte-for-byte repeatable.
// Required for: the atlas writer, main, the contact sheet.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/artgen/Catalog.h"

namespace art {

// Owns a cairo image surface and a context on it.
class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Draws the picture at (x, y) on the canvas, clipped to its own box.
void drawAt(const Canvas& canvas, const Picture& pic, double x, double y);

// Writes PNG or JPEG by the name's extension, creating folders on the way.
// Returns false (and says why on stderr) when the file cannot be written.
bool writeImage(const Canvas& canvas, const std::string& path);

bool writeText(const std::string& path, const std::string& text);

}  // namespace art
