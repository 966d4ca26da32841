/*
 * Pairs a cairo image surface with its drawing context for their whole lifetime and saves the
 * pixels as PNG, creating parent folders first.
 */
#include "tools/common/CairoCanvas.h"

#include "tools/common/OutputFile.h"

namespace toolkit {

CairoCanvas::CairoCanvas(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool CairoCanvas::writePng(const std::string& path) const {
    if (!makeParentFolders(path)) return false;
    // Pending drawing must reach the surface before it is read.
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        complain("cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace toolkit
