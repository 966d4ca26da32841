/*
 * Measures characters on a private scratch context and paints them on the caller's, with the same
 * face, size and font options on both, so a measured box matches what is painted. Painting goes
 * from back to front: shadow, outline, gradient, gloss. The gradient and gloss hang on the digit
 * height found once in the constructor, not on the single glyph.
 */
#include "tools/fontgen/GlyphPainter.h"

#include <cmath>

namespace fontgen {

namespace {

void addStop(cairo_pattern_t* p, double at, const Rgb& c, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

}  // namespace

// One pixel of surface is enough, because this context is only asked for text extents and never
// drawn on.
GlyphPainter::GlyphPainter(const GlyphStyle& style)
    : style_(style),
      options_(cairo_font_options_create()),
      scratch_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
      measureCr_(cairo_create(scratch_)) {
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
    selectFont(measureCr_);
    cairo_text_extents_t ext;
    cairo_text_extents(measureCr_, "0", &ext);
    // y_bearing is negative for ink above the baseline, hence the sign. The font must be selected
    // before this.
    digitHeight_ = -ext.y_bearing;
}

GlyphPainter::~GlyphPainter() {
    cairo_destroy(measureCr_);
    cairo_surface_destroy(scratch_);
    cairo_font_options_destroy(options_);
}

void GlyphPainter::selectFont(cairo_t* cr) const {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, style_.size);
    cairo_set_font_options(cr, options_);
}

GlyphBox GlyphPainter::measure(char c) const {
    const char text[2] = {c, 0};
    cairo_text_extents_t ext;
    cairo_text_extents(measureCr_, text, &ext);
    GlyphBox box;
    // Part of the outline's width goes into the advance: enough that outlines
    // of neighbours meet without covering each other's fill.
    box.advance = int(std::lround(ext.x_advance + 0.4 * style_.outlineWidth));
    // With no ink, as for a space, only the advance is filled in and the box stays empty.
    if (ext.width <= 0 || ext.height <= 0) return box;
    // One spare pixel around the outline keeps the antialiased edge whole.
    const double pad = style_.outlineWidth + 1;
    // Edges round outwards so no painted pixel is lost. With bearing 1.5, width 20 and outline 4,
    // pad is 5, left is floor(-3.5) = -4, right is ceil(26.5) = 27, and the box is 31 wide.
    box.left = int(std::floor(ext.x_bearing - pad));
    box.top = int(std::floor(ext.y_bearing - pad));
    int right = int(std::ceil(ext.x_bearing + ext.width + pad));
    // The shadow falls straight down, so only the bottom edge makes room for it.
    int bottom = int(std::ceil(ext.y_bearing + ext.height + pad + style_.shadowDrop));
    box.width = right - box.left;
    box.height = bottom - box.top;
    return box;
}

void GlyphPainter::glyphPath(cairo_t* cr, char c, double x, double baseline) const {
    const char text[2] = {c, 0};
    // Drops any path the caller left, which would otherwise be stroked and filled with the letter.
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
}

void GlyphPainter::paint(cairo_t* cr, char c, double x, double baseline) const {
    cairo_save(cr);
    selectFont(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on the path, so half of this width falls outside the letter and reaches
    // outlineWidth pixels.
    cairo_set_line_width(cr, 2 * style_.outlineWidth);

    glyphPath(cr, c, x, baseline + style_.shadowDrop);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);

    glyphPath(cr, c, x, baseline);
    const Rgb& o = style_.outline;
    cairo_set_source_rgb(cr, o.r, o.g, o.b);
    // The inner half of this stroke is covered by the gradient fill, so the fill has to come after
    // it. Preserving the path lets the fill and the gloss clip reuse the letter shape.
    cairo_stroke_preserve(cr);

    // The same span for every glyph, so neighbours in a label share one gradient.
    const double top = baseline - digitHeight_;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, baseline);
    addStop(fill, 0.0, style_.top);
    addStop(fill, 0.45, style_.middle);
    addStop(fill, 1.0, style_.bottom);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);

    // Gloss: a white wash fading out over the upper half of the letters.
    cairo_clip(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, top, 0, top + digitHeight_ * 0.5);
    addStop(gloss, 0.0, {1, 1, 1}, 0.55);
    addStop(gloss, 1.0, {1, 1, 1}, 0.0);
    cairo_set_source(cr, gloss);
    // Generously wide and tall, since the clip trims it to the letter; only the lower edge
    // matters, where the gloss has faded to nothing.
    cairo_rectangle(cr, x - style_.size, top - style_.size, 3 * style_.size,
                    style_.size + digitHeight_ * 0.5);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    // Also lifts the clip, so the next glyph is not cut to this letter's shape.
    cairo_restore(cr);
}

}  // namespace fontgen
