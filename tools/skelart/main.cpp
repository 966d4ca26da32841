// og_skelart: draws the atlases of our skeletons, the particle textures and
// the sheets of the frame-animation table, following the drawing hints the
// committed descriptions carry.
//   og_skelart --out DIR   write everything under DIR
//   og_skelart --list      print every generated name, one per line
//   --res DIR              committed resources to read (default: the source tree's res/)
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/skelart/SheetWriter.h"
#include "tools/skelart/Sources.h"

#ifndef OG_SKELART_RES
#define OG_SKELART_RES "res"
#endif

namespace {

int usage() {
    std::fprintf(stderr, "usage: og_skelart [--res DIR] [--out DIR] [--list]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, res = OG_SKELART_RES;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
            out = argv[++i];
        } else if (!std::strcmp(argv[i], "--res") && i + 1 < argc) {
            res = argv[++i];
        } else if (!std::strcmp(argv[i], "--list")) {
            list = true;
        } else {
            return usage();
        }
    }
    if (out.empty() && !list) return usage();

    const skel::Plan plan = skel::Plan::read(res);
    for (const auto& problem : plan.problems)
        std::fprintf(stderr, "og_skelart: unknown picture %s\n", problem.c_str());
    if (list) {
        for (const auto& [plist, sheet] : plan.sheets)
            std::printf("%s\n%s\n", plist.c_str(), sheet.page.c_str());
        for (const auto& [name, hint] : plan.pictures) std::printf("%s\n", name.c_str());
    }
    bool ok = plan.problems.empty();
    if (!out.empty()) {
        for (const auto& [plist, sheet] : plan.sheets) ok = skel::writeSheet(sheet, out) && ok;
        for (const auto& [name, hint] : plan.pictures) ok = skel::writePicture(name, hint, out) && ok;
    }
    return ok ? 0 : 1;
}
