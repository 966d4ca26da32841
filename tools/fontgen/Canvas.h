// A cairo ARGB32 image surface with a drawing context on it, written to
// PNG through cairo (byte-for-byte repeatable: no time stamps).
// Required for: font pages, atlas strips, the sample sheet.
#pragma once

#include <cairo.h>

#include <string>

namespace fontgen {

class Canvas {
public:
    // Transparent, `w` x `h` pixels.
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Creates the folders on the way; false (and a line on stderr) when it cannot.
    bool writePng(const std::string& path) const;

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Creates the folders on the way; false (and a line on stderr) when it cannot.
bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace fontgen
