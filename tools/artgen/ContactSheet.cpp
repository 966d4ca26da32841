/*
 * Draws the catalog's pictures as labelled thumbnails on a 10 by 7 grid and writes as many pages
 * as that takes. Files come first, then sheet frames whose name is not also a file. Each picture
 * is rendered at full size on its own canvas and then scaled into its cell.
 */
#include "tools/artgen/ContactSheet.h"

#include <algorithm>
#include <vector>

#include "tools/artgen/ImageFile.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

constexpr int kCols = 10, kRows = 7, kCell = 150, kLabel = 22;

void drawCell(const toolkit::CairoCanvas& page, const Picture& pic, int col, int row) {
    cairo_t* cr = page.cr();
    const double x0 = col * kCell, y0 = row * (kCell + kLabel);
    // A checker shows transparency.
    for (int i = 0; i < kCell / 10; ++i)
        for (int j = 0; j < kCell / 10; ++j) {
            cairo_rectangle(cr, x0 + i * 10, y0 + j * 10, 10, 10);
            double v = ((i + j) % 2) ? 0.32 : 0.4;
            cairo_set_source_rgb(cr, v, v, v + 0.04);
            cairo_fill(cr);
        }
    toolkit::CairoCanvas one(pic.w, pic.h);
    drawAt(one, pic, 0, 0);
    // Pictures are shrunk to fit 142 px but never enlarged: a 220 px one gets 0.645, a 24 px one
    // stays at 1.
    const double s = std::min(1.0, (kCell - 8.0) / std::max(pic.w, pic.h));
    cairo_save(cr);
    cairo_translate(cr, x0 + (kCell - pic.w * s) / 2, y0 + (kCell - pic.h * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, one.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    std::string label = pic.name;
    auto slash = label.rfind('/');
    if (slash != std::string::npos) label = label.substr(slash + 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    // A label too wide for the cell gets a proportionally smaller font, so 200 px of text drops
    // from size 10 to 7.3.
    double fs = ext.width > kCell - 4 ? 10 * (kCell - 4) / ext.width : 10;
    cairo_set_font_size(cr, fs);
    cairo_move_to(cr, x0 + 2, y0 + kCell + 14);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.95);
    cairo_show_text(cr, label.c_str());
}

}  // namespace

bool writeContactSheet(const Catalog& catalog, const std::string& path) {
    // These pointers refer into the catalog, which must not change while pages are drawn.
    std::vector<const Picture*> all;
    for (const auto& [name, pic] : catalog.files()) all.push_back(&pic);
    for (const auto& [plist, sheet] : catalog.sheets())
        for (const auto& f : sheet.frames)
            if (!catalog.hasFile(f.name)) all.push_back(&f);
    const size_t perPage = kCols * kRows;
    bool ok = true;
    for (size_t first = 0, n = 1; first < all.size(); first += perPage, ++n) {
        toolkit::CairoCanvas page(kCols * kCell, kRows * (kCell + kLabel));
        cairo_set_source_rgb(page.cr(), 0.12, 0.12, 0.14);
        cairo_paint(page.cr());
        for (size_t i = first; i < std::min(all.size(), first + perPage); ++i)
            drawCell(page, *all[i], static_cast<int>((i - first) % kCols),
                     static_cast<int>((i - first) / kCols));
        std::string name = path;
        // The first page keeps the given path; with 71 pictures the second gets "-2" before the
        // extension.
        if (n > 1) {
            auto dot = name.rfind('.');
            name = name.substr(0, dot) + "-" + std::to_string(n) + ".png";
        }
        // Writing comes before the check of ok, so one failed page does not stop the later ones.
        ok = writeImage(page, name) && ok;
    }
    return ok;
}

}  // namespace art
