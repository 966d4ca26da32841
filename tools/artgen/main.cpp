// og_artgen: draws every picture, sprite sheet and icon of the game.
//   og_artgen --out DIR            write everything under DIR
//   og_artgen --list               print every generated name, one per line
//   og_artgen --contact-sheet F    write overview pages F, F-2.png, ... of all pictures
//   --res DIR                      committed resources to read (default: the source tree's res/)
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Atlas.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/ImageFile.h"

#ifndef OG_ARTGEN_RES
#define OG_ARTGEN_RES "res"
#endif

namespace {

int usage() {
    std::fprintf(stderr, "usage: og_artgen [--res DIR] [--out DIR] [--list] [--contact-sheet FILE]\n");
    return 2;
}

bool writeAll(const art::Catalog& catalog, const std::string& out) {
    bool ok = true;
    for (const auto& [name, pic] : catalog.files()) {
        art::Canvas canvas(pic.w, pic.h);
        art::drawAt(canvas, pic, 0, 0);
        ok = art::writeImage(canvas, out + "/" + name) && ok;
    }
    for (const auto& [plist, sheet] : catalog.sheets()) ok = art::writeSheet(sheet, out) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, res = OG_ARTGEN_RES, contact;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        if (!std::strcmp(argv[i], "--out")) {
            if (!value(out)) return usage();
        } else if (!std::strcmp(argv[i], "--res")) {
            if (!value(res)) return usage();
        } else if (!std::strcmp(argv[i], "--contact-sheet")) {
            if (!value(contact)) return usage();
        } else if (!std::strcmp(argv[i], "--list")) {
            list = true;
        } else {
            return usage();
        }
    }
    if (out.empty() && contact.empty() && !list) return usage();

    const art::Catalog catalog = art::buildCatalog(art::Inputs::read(res));
    if (list)
        for (const auto& n : catalog.names()) std::printf("%s\n", n.c_str());
    bool ok = true;
    if (!out.empty()) ok = writeAll(catalog, out) && ok;
    if (!contact.empty()) ok = art::writeContactSheet(catalog, contact) && ok;
    return ok ? 0 : 1;
}
