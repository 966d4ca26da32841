/*
 * Shows built fonts and strips on one picture by setting text from their own pixels, as a label
 * would, so wrong offsets or advances become visible. The height is added up first because the
 * canvas size is fixed at creation; the drawing then moves y down by the same steps. Specs and
 * built results are parallel lists matched by index.
 */
#include "tools/fontgen/SampleSheet.h"

namespace fontgen {

namespace {

// Sheet width, the gap around blocks, and the height kept for a caption, all in pixels.
constexpr int kWidth = 900;
constexpr int kMargin = 16;
constexpr int kCaption = 18;

const PlacedGlyph* find(const BuiltFont& font, char c) {
    for (const PlacedGlyph& g : font.glyphs)
        if (g.code == c) return &g;
    return nullptr;
}

// Shifts the whole source so that (sx, sy) falls on (dx, dy), and the rectangle limits what is
// copied: sx 40 and dx 100 put the source's left edge at 60.
void blit(cairo_t* cr, cairo_surface_t* from, double sx, double sy, double w, double h, double dx,
          double dy) {
    cairo_set_source_surface(cr, from, dx - sx, dy - sy);
    cairo_rectangle(cr, dx, dy, w, h);
    cairo_fill(cr);
}

// Returns the pen position after the string.
double setString(cairo_t* cr, const BuiltFont& font, const std::string& s, double x, double top) {
    for (char c : s) {
        const PlacedGlyph* g = find(font, c);
        // A character the font lacks takes no room at all, whereas a space draws nothing but still
        // advances.
        if (!g) continue;
        if (!g->box.empty())
            blit(cr, font.page->surface(), g->x, g->y, g->box.width, g->box.height, x + g->box.left,
                 top + g->box.top + font.base);
        x += g->box.advance;
    }
    return x;
}

void setAtlasString(cairo_t* cr, const StripRecipe& recipe, const toolkit::CairoCanvas& strip,
                    const std::string& s, double x, double top) {
    for (char c : s) {
        // Cells follow character codes from the start character: with '0' first, '5' is cell 5 and
        // ':' is cell 10. This holds only while the strip's characters are consecutive.
        const int cell = c - recipe.chars[0];
        if (cell >= 0 && cell < int(recipe.chars.size()))
            blit(cr, strip.surface(), cell * recipe.cellWidth, 0, recipe.cellWidth, recipe.cellHeight, x,
                 top);
        // A character outside the strip leaves a blank cell, keeping the rest in step.
        x += recipe.cellWidth;
    }
}

void caption(cairo_t* cr, const std::string& text, double y) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    cairo_set_source_rgb(cr, 0.85, 0.88, 0.95);
    // Text is placed by its baseline, so it goes one font size below y.
    cairo_move_to(cr, kMargin, y + 13);
    cairo_show_text(cr, text.c_str());
}

// The letter 'a' tells a text font from a number font. Each answer must stay two lines long,
// because sheetHeight reserves two per font.
std::vector<std::string> samplesFor(const FontRecipe& recipe) {
    if (recipe.charset.find('a') != std::string::npos) return {"+50 1250", "Score: 98,760!"};
    return {"0123456789", "+50 x3 12:05 7/9 100%"};
}

// Must add up the same steps as the loops in writeSampleSheet, or the last blocks run off the
// sheet. A font with lineHeight 50 takes 18 + 100 + 16 = 134 pixels.
int sheetHeight(const SampleInputs& in) {
    int h = kMargin;
    for (const BuiltFont& f : *in.fonts) h += kCaption + 2 * f.lineHeight + kMargin;
    for (const StripRecipe& s : *in.stripSpecs) h += kCaption + s.cellHeight + kMargin;
    return h;
}

}  // namespace

bool writeSampleSheet(const SampleInputs& in, const std::string& path) {
    toolkit::CairoCanvas sheet(kWidth, sheetHeight(in));
    cairo_t* cr = sheet.cr();
    // A mid-dark backdrop like the game's panels: light fills and dark outlines both show.
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, sheet.height());
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.20, 0.28, 0.45);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.35, 0.22, 0.40);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);

    double y = kMargin;
    for (size_t i = 0; i < in.fonts->size(); ++i) {
        const FontRecipe& recipe = (*in.fontSpecs)[i];
        const BuiltFont& font = (*in.fonts)[i];
        caption(cr, recipe.path, y);
        y += kCaption;
        for (const std::string& s : samplesFor(recipe)) {
            setString(cr, font, s, kMargin, y);
            y += font.lineHeight;
        }
        y += kMargin;
    }
    for (size_t i = 0; i < in.strips->size(); ++i) {
        const StripRecipe& recipe = (*in.stripSpecs)[i];
        caption(cr, recipe.path, y);
        y += kCaption;
        setAtlasString(cr, recipe, *(*in.strips)[i], "0123456789:", kMargin, y);
        // The first sample fills 11 cells, so starting at 12 leaves one empty between them: with
        // 32 pixel cells it begins at 16 + 384 = 400.
        setAtlasString(cr, recipe, *(*in.strips)[i], "12:05", kMargin + 12 * recipe.cellWidth, y);
        y += recipe.cellHeight + kMargin;
    }
    return sheet.writePng(path);
}

}  // namespace fontgen
