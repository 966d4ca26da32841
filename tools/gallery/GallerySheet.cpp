/*
 * Lays PNG pictures out on one dark page, six to a row, and writes that page as a PNG. writeSheet
 * sizes the page from the number of pictures, then drawCell loads each file, scales it into the
 * slot given by its index and has drawLabel write the name beneath. A file that cannot be read
 * leaves its slot empty and turns the result false, yet the others are still drawn and the page is
 * still written.
 */
#include "tools/gallery/GallerySheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/common/CairoCanvas.h"

namespace gallery {

namespace {

// Thumbnails keep the screen's 9 : 16.
constexpr int kCols = 6, kThumbW = 216, kThumbH = 384, kLabel = 26, kGap = 8;
constexpr double kLabelSize = 15, kLabelInset = 2;

// How wide `label` is drawn at the current size, ink or advance.
double labelWidth(cairo_t* cr, const std::string& label) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, label.c_str(), &e);
    return std::max(e.x_advance, e.x_bearing + e.width);
}

// The picture's name under it, smaller when it would run into the next
// column (hinted sizes do not shrink in proportion, so measured again).
void drawLabel(cairo_t* cr, const std::string& label, double x, double y) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    const double room = kThumbW - 2 * kLabelInset;
    double size = kLabelSize;
    cairo_set_font_size(cr, size);
    for (double width = labelWidth(cr, label); width > room; width = labelWidth(cr, label)) {
        // The factor 0.97 aims a little under the room so that few rounds are needed: a label 265
        // wide at size 15 drops to 15 * 0.97 * 212 / 265 = 11.64.
        size *= 0.97 * room / width;
        cairo_set_font_size(cr, size);
    }
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.96);
    cairo_move_to(cr, x + kLabelInset, y);
    cairo_show_text(cr, label.c_str());
}

bool drawCell(cairo_t* cr, const std::string& path, int index) {
    cairo_surface_t* shot = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(shot) == CAIRO_STATUS_SUCCESS;
    if (!ok) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
    } else {
        // Slots fill left to right, then downwards: index 7 is column 1 of row 1, at x = 8 + 224 =
        // 232 and y = 8 + 418 = 426.
        const double x = kGap + (index % kCols) * (kThumbW + kGap);
        const double y = kGap + (index / kCols) * (kThumbH + kLabel + kGap);
        const double s = double(kThumbW) / cairo_image_surface_get_width(shot);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, shot, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        drawLabel(cr, std::filesystem::path(path).stem().string(), x, y + kThumbH + 18);
    }
    cairo_surface_destroy(shot);
    return ok;
}

}  // namespace

bool writeSheet(const std::vector<std::string>& paths, const std::string& out) {
    const int n = static_cast<int>(paths.size());
    const int rows = (n + kCols - 1) / kCols;
    toolkit::CairoCanvas page(kGap + kCols * (kThumbW + kGap), kGap + rows * (kThumbH + kLabel + kGap));
    cairo_set_source_rgb(page.cr(), 0.1, 0.1, 0.12);
    cairo_paint(page.cr());
    bool ok = true;
    // drawCell stands before the && so that an earlier failure does not skip the later pictures.
    for (int i = 0; i < n; ++i) ok = drawCell(page.cr(), paths[size_t(i)], i) && ok;
    return page.writePng(out) && ok;
}

}  // namespace gallery
