/*
 * Owns a cairo surface and the context drawing on it, and saves the result as PNG; text files go
 * through the same folder step. A failed step is reported on stderr and ends the write with false.
 */
#include "tools/fontgen/Canvas.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fontgen {

namespace {

bool makeParent(const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) std::fprintf(stderr, "og_fontgen: cannot make the folder of %s\n", path.c_str());
    return !ec;
}

}  // namespace

// The context is created from the surface, so surface_ must stay declared before cr_ in the class:
// members are initialised in declaration order.
Canvas::Canvas(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::writePng(const std::string& path) const {
    if (!makeParent(path)) return false;
    // Finishes any pending drawing so that the pixels are complete before they are read.
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "og_fontgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    if (!makeParent(path)) return false;
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "og_fontgen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace fontgen
