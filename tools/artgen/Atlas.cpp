/*
 * Turns a sheet's pictures into one page image and a JSON text giving each picture's place on it.
 * writeSheet leads: packFrames lays the frames out at several widths through packAtWidth and keeps
 * the cheapest result, the frames are drawn, their borders are copied outwards, and the image and
 * then the description are written. Placements point into the sheet's own frames, so the sheet
 * must stay alive and unchanged while a page is in use.
 */
#include "tools/artgen/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/artgen/ImageFile.h"
#include "tools/common/OutputFile.h"

namespace art {

namespace {

constexpr int kMaxSide = 4096;

// Fills shelves from left to right and opens a new one when a frame and its padding would pass the
// width. At width 20, two frames 10 wide both land at x 2, on separate shelves, since 14 + 10 + 2
// is over 20. The test on x lets an overwide frame stay on an empty shelf. The page is cut to the
// width really used; no frames give 1 x 4.
PackedPage packAtWidth(std::vector<const Picture*> order, int width) {
    PackedPage page;
    int x = kAtlasPadding, y = kAtlasPadding, shelf = 0, right = 1;
    for (const Picture* p : order) {
        if (x + p->w + kAtlasPadding > width && x > kAtlasPadding) {
            y += shelf + kAtlasPadding;
            x = kAtlasPadding;
            shelf = 0;
        }
        page.places.push_back({p, x, y});
        x += p->w + kAtlasPadding;
        right = std::max(right, x);
        shelf = std::max(shelf, p->h);
    }
    page.w = right;
    page.h = std::max(1, y + shelf + kAtlasPadding);
    return page;
}

std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string baseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The slash stays on the end, so "ui/a.plist" gives "ui/", which atlasJson can compare and cut off
// as a prefix.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Repeats a frame's border pixels one pixel out into its padding, so a
// filtered edge texel blends with its own colour instead of the empty gap
// (which reads as a dark line where two opaque tiles meet).
void extrudeEdges(cairo_surface_t* page, const Placement& pl) {
    // Cairo gives the stride in bytes and may pad rows, so pixel steps must use it instead of the
    // page width.
    const int stride = cairo_image_surface_get_stride(page) / 4;
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(page));
    const int x0 = pl.x, y0 = pl.y, x1 = pl.x + pl.pic->w - 1, y1 = pl.y + pl.pic->h - 1;
    for (int y = y0; y <= y1; ++y) {
        px[y * stride + x0 - 1] = px[y * stride + x0];
        px[y * stride + x1 + 1] = px[y * stride + x1];
    }
    // Running after the sides and one pixel wider at both ends, this also fills the corners. Two
    // frames 2 px apart each write their own pixel of the gap.
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
        px[(y0 - 1) * stride + x] = px[y0 * stride + x];
        px[(y1 + 1) * stride + x] = px[y1 * stride + x];
    }
}

}  // namespace

PackedPage packFrames(const std::vector<Picture>& frames) {
    std::vector<const Picture*> order;
    long area = 0;
    int widest = 1;
    for (const auto& f : frames) {
        order.push_back(&f);
        area += static_cast<long>(f.w + kAtlasPadding) * (f.h + kAtlasPadding);
        widest = std::max(widest, f.w + 2 * kAtlasPadding);
    }
    // Tallest first gives tight shelves; the name breaks ties so the order never depends on registration.
    std::sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        return a->h != b->h ? a->h > b->h : a->name < b->name;
    });
    PackedPage best;
    long bestArea = -1;
    // The side of a square with the frames' padded area is the first guess: 10000 gives widths
    // 100, 125 and 150 before the fixed ones. On equal cost the earlier width stays.
    const int square = static_cast<int>(std::sqrt(static_cast<double>(area)));
    for (int w : {square, square * 5 / 4, square * 3 / 2, 512, 1024, 2048, 4096}) {
        w = std::max(w, widest);
        PackedPage page = packAtWidth(order, w);
        // Pages past 4096 px on a side may not fit a GPU texture; they count as much worse.
        long a = static_cast<long>(page.w) * page.h * (std::max(page.w, page.h) > kMaxSide ? 16 : 1);
        if (bestArea < 0 || a < bestArea) {
            bestArea = a;
            best = std::move(page);
        }
    }
    std::sort(best.places.begin(), best.places.end(),
              [](const Placement& a, const Placement& b) { return a.pic->name < b.pic->name; });
    return best;
}

std::string atlasJson(const Sheet& sheet, const PackedPage& page) {
    // For "ui/a.plist", the page "ui/x/a.png" becomes "x/a.png"; a page outside the plist's folder
    // keeps just its file name.
    std::string texture = sheet.page;
    const std::string folder = folderOf(sheet.plist);
    if (!folder.empty() && texture.compare(0, folder.size(), folder) == 0) {
        texture = texture.substr(folder.size());
    } else {
        texture = baseName(texture);
    }
    std::string out = "{\n  \"texture\": \"" + escaped(texture) + "\",\n  \"frames\": {";
    bool first = true;
    for (const auto& pl : page.places) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "    \"" + escaped(pl.pic->name) + "\": {\"x\": " + std::to_string(pl.x) +
               ", \"y\": " + std::to_string(pl.y) + ", \"w\": " + std::to_string(pl.pic->w) +
               ", \"h\": " + std::to_string(pl.pic->h) + "}";
    }
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

bool writeSheet(const Sheet& sheet, const std::string& outDir) {
    PackedPage page = packFrames(sheet.frames);
    toolkit::CairoCanvas canvas(page.w, page.h);
    for (const auto& pl : page.places) drawAt(canvas, *pl.pic, pl.x, pl.y);
    // Cairo needs pending drawing flushed before its pixels are touched directly, and to be told
    // afterwards that they changed. The borders are copied in a second pass because they must read
    // finished frames.
    cairo_surface_flush(canvas.surface());
    for (const auto& pl : page.places) extrudeEdges(canvas.surface(), pl);
    cairo_surface_mark_dirty(canvas.surface());
    return writeImage(canvas, outDir + "/" + sheet.page) &&
           toolkit::writeTextFile(outDir + "/" + sheet.plist, atlasJson(sheet, page));
}

}  // namespace art
