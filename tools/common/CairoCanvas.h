// A cairo ARGB32 image surface with a drawing context on it, written to PNG
// through cairo (byte-for-byte repeatable: no time stamps).
// Required for: every picture the generators write.
#pragma once

#include <cairo.h>

#include <string>

namespace toolkit {

class CairoCanvas {
public:
    // Transparent, `w` x `h` pixels.
    CairoCanvas(int w, int h);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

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

}  // namespace toolkit
