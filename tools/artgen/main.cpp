// og_artgen: draws every picture, sprite sheet and icon of the game.
//   og_artgen --out DIR            write everything under DIR
//   og_artgen --list               print every generated name, one per line
//   og_artgen --contact-sheet F    write overview pages F, F-2.png, ... of all pictures
//   --res DIR                      committed resources to read (default: the source tree's res/)
#include <cstdio>
#include <string>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Atlas.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/ImageFile.h"
#include "tools/common/GeneratorMain.h"

#ifndef OG_ARTGEN_RES
#define OG_ARTGEN_RES "res"
#endif

namespace {

bool writeAll(const art::Catalog& catalog, const std::string& out) {
    bool ok = true;
    for (const auto& [name, pic] : catalog.files()) {
        toolkit::CairoCanvas canvas(pic.w, pic.h);
        art::drawAt(canvas, pic, 0, 0);
        ok = art::writeImage(canvas, out + "/" + name) && ok;
    }
    for (const auto& [plist, sheet] : catalog.sheets()) ok = art::writeSheet(sheet, out) && ok;
    return ok;
}

bool generate(const toolkit::GeneratorOptions& options) {
    const art::Catalog catalog = art::buildCatalog(art::Inputs::read(options.value("--res", OG_ARTGEN_RES)));
    if (options.list)
        for (const auto& n : catalog.names()) std::printf("%s\n", n.c_str());
    bool ok = true;
    if (!options.out.empty()) ok = writeAll(catalog, options.out) && ok;
    const std::string contact = options.value("--contact-sheet");
    if (!contact.empty()) ok = art::writeContactSheet(catalog, contact) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    return toolkit::generatorMain(argc, argv,
                                  {"og_artgen [--res DIR] [--out DIR] [--list] [--contact-sheet FILE]",
                                   {"--res", "--contact-sheet"},
                                   {"--contact-sheet"}},
                                  generate);
}
