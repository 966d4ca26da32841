#include "tools/skelart/SheetWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace skel {

namespace fs = std::filesystem;

namespace {

constexpr int kPad = 2;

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
    std::stable_sort(order.begin(), order.end(), [](const NamedHint* a, const NamedHint* b) {
        return a->hint.h != b->hint.h ? a->hint.h > b->hint.h : a->name < b->name;
    });
    width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area * 1.15) / 16.0)) * 16);
    std::vector<Placed> placed;
    int x = kPad, y = kPad, shelf = 0;
    for (const NamedHint* f : order) {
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

bool savePng(cairo_surface_t* surface, const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

std::string atlasJson(const std::string& texture, std::vector<Placed> placed) {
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
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    for (const Placed& p : placed) {
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, p.frame->hint.w, p.frame->hint.h);
        cairo_clip(cr);
        cairo_translate(cr, p.x, p.y);
        drawMotif(cr, p.frame->hint);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = savePng(surface, fs::path(outDir) / sheet.page);
    cairo_surface_destroy(surface);
    std::ofstream(fs::path(outDir) / sheet.plist, std::ios::binary)
        << atlasJson(fs::path(sheet.page).filename().generic_string(), placed);
    return ok;
}

bool writePicture(const std::string& name, const Hint& hint, const std::string& outDir) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, hint.w, hint.h);
    cairo_t* cr = cairo_create(surface);
    drawMotif(cr, hint);
    cairo_destroy(cr);
    const bool ok = savePng(surface, fs::path(outDir) / name);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace skel
