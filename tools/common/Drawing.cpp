/*
 * Builds paths and fills on the caller's cairo context, leaving the chosen source, font and size
 * set there for later drawing.
 */
#include "tools/common/Drawing.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Restoring undoes the scale but keeps the path, so a later stroke has an even width. Radii
    // must not be zero, which cairo_scale rejects.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Stops corners overlapping: a 100 x 20 box with r = 16 gets 10, so its ends become half
    // circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context keeps its own reference, so the gradient remains the source.
    cairo_pattern_destroy(p);
}

double fitBoldText(cairo_t* cr, const std::string& text, double size, double maxW, cairo_text_extents_t& ext,
                   Face face) {
    if (face == Face::Display)
        cairo_select_font_face(cr, "Lobster Two", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    else
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    if (maxW > 0 && ext.width > maxW) {
        // Text 200 wide at size 40 with maxW 100 drops to 20; measuring again makes ext match.
        size *= maxW / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    return size;
}

}  // namespace toolkit
