// og_skelart: draws the atlases of our skeletons, the particle textures and
// the sheets of the frame-animation table, following the drawing hints the
// committed descriptions carry.
//   og_skelart --out DIR   write everything under DIR
//   og_skelart --list      print every generated name, one per line
//   --res DIR              committed resources to read (default: the source tree's res/)
#include <cstdio>
#include <string>

#include "tools/common/GeneratorMain.h"
#include "tools/skelart/SheetWriter.h"
#include "tools/skelart/Sources.h"

#ifndef OG_SKELART_RES
#define OG_SKELART_RES "res"
#endif

namespace {

bool generate(const toolkit::GeneratorOptions& options) {
    const skel::Plan plan = skel::Plan::read(options.value("--res", OG_SKELART_RES));
    for (const auto& problem : plan.problems)
        std::fprintf(stderr, "og_skelart: unknown picture %s\n", problem.c_str());
    if (options.list) {
        for (const auto& [plist, sheet] : plan.sheets)
            std::printf("%s\n%s\n", plist.c_str(), sheet.page.c_str());
        for (const auto& [name, hint] : plan.pictures) std::printf("%s\n", name.c_str());
    }
    bool ok = plan.problems.empty();
    if (!options.out.empty()) {
        for (const auto& [plist, sheet] : plan.sheets) ok = skel::writeSheet(sheet, options.out) && ok;
        for (const auto& [name, hint] : plan.pictures) ok = skel::writePicture(name, hint, options.out) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    return toolkit::generatorMain(argc, argv, {"og_skelart [--res DIR] [--out DIR] [--list]", {"--res"}, {}},
                                  generate);
}
