/*
 * Lays out a sheet's frames in rows, paints each at its place and records the same rectangles in
 * the JSON, so page and description agree. The page size comes out of the packing and must be
 * known before the canvas is created. A lone picture skips the packing and gets a canvas of
 * exactly its hint's size.
 */
#include "tools/skelart/SheetWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/common/CairoCanvas.h"
#include "tools/common/OutputFile.h"

namespace skel {

namespace fs = std::filesystem;

namespace {

constexpr int kPad = 2;

// Points into the plan's frames, so the sheet must outlive the placements and its frame list must
// not change meanwhile.
struct Placed {
    const NamedHint* frame;
    int x, y;
};

std::vector<Placed> pack(const SheetPlan& sheet, int& width, int& height) {
    std::vector<const NamedHint*> order;
    long area = 0;
    int widest = 1;
    for (const auto& f : sheet.frames) {
        order.push_back(&f);
        area += static_cast<long>(f.hint.w + kPad) * (f.hint.h + kPad);
        widest = std::max(widest, f.hint.w + 2 * kPad);
    }
    // Tallest first keeps rows of similar height together, and the first frame of a row sets its
    // height. Names break ties, so input order matters only for equal names.
    std::stable_sort(order.begin(), order.end(), [](const NamedHint* a, const NamedHint* b) {
        return a->hint.h != b->hint.h ? a->hint.h > b->hint.h : a->name < b->name;
    });
    // Aims at a square page with 15% spare area. Ten 64x64 frames give an area of 43560, a side of
    // 223.8 and a width of 224, so three fit per row and the height becomes 266.
    width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area * 1.15) / 16.0)) * 16);
    std::vector<Placed> placed;
    int x = kPad, y = kPad, shelf = 0;
    for (const NamedHint* f : order) {
        // The width allows for the widest frame plus both margins, so a frame that starts a row
        // fits.
        if (x + f->hint.w + kPad > width) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        placed.push_back({f, x, y});
        x += f->hint.w + kPad;
        shelf = std::max(shelf, f->hint.h);
    }
    height = std::max(1, y + shelf + kPad);
    return placed;
}

std::string atlasJson(const std::string& texture, std::vector<Placed> placed) {
    // Sorts its own copy by name; the caller's drawing order stays as packed.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.frame->name < b.frame->name; });
    std::string out = "{\n \"texture\": \"" + texture + "\",\n \"frames\": {";
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        char line[256];
        std::snprintf(line, sizeof line, "%s\n  \"%s\": {\"x\": %d, \"y\": %d, \"w\": %d, \"h\": %d}",
                      i ? "," : "", p.frame->name.c_str(), p.x, p.y, p.frame->hint.w, p.frame->hint.h);
        out += line;
    }
    return out + "\n }\n}\n";
}

}  // namespace

bool writeSheet(const SheetPlan& sheet, const std::string& outDir) {
    int w = 0, h = 0;
    const auto placed = pack(sheet, w, h);
    toolkit::CairoCanvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    for (const Placed& p : placed) {
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, p.frame->hint.w, p.frame->hint.h);
        // The clip stops a motif from painting over its neighbours; the restore lifts it before
        // the next frame.
        cairo_clip(cr);
        cairo_translate(cr, p.x, p.y);
        drawMotif(cr, p.frame->hint);
        cairo_restore(cr);
    }
    const bool ok = canvas.writePng(outDir + "/" + sheet.page);
    // The description is written even when the page failed, and the result is true only if both
    // succeeded.
    return toolkit::writeTextFile(outDir + "/" + sheet.plist,
                                  atlasJson(fs::path(sheet.page).filename().generic_string(), placed)) &&
           ok;
}

bool writePicture(const std::string& name, const Hint& hint, const std::string& outDir) {
    toolkit::CairoCanvas canvas(hint.w, hint.h);
    drawMotif(canvas.cr(), hint);
    return canvas.writePng(outDir + "/" + name);
}

}  // namespace skel
