// og_fontgen: draws the game's bitmap fonts (.fnt + page picture) and the
// atlas-label character strips from DejaVu Sans Bold.
//   og_fontgen --out DIR        write everything under DIR
//   og_fontgen --list           print every file written, one per line
//   og_fontgen --sample FILE    write a picture of sample strings in every font
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/common/GeneratorMain.h"
#include "tools/common/OutputFile.h"
#include "tools/fontgen/AtlasStrip.h"
#include "tools/fontgen/Catalog.h"
#include "tools/fontgen/FontBuilder.h"
#include "tools/fontgen/SampleSheet.h"

namespace {

using Strips = std::vector<std::unique_ptr<toolkit::CairoCanvas>>;

std::vector<std::string> fileNames() {
    std::vector<std::string> names;
    for (const auto& f : fontgen::fonts()) {
        names.push_back(f.path);
        names.push_back(fontgen::pagePath(f.path));
    }
    for (const auto& s : fontgen::strips()) names.push_back(s.path);
    return names;
}

bool writeAll(const std::vector<fontgen::BuiltFont>& fonts, const Strips& strips, const std::string& out) {
    bool ok = true;
    for (size_t i = 0; i < fonts.size(); ++i) {
        const std::string& path = fontgen::fonts()[i].path;
        ok = toolkit::writeTextFile(out + "/" + path, fonts[i].description) && ok;
        ok = fonts[i].page->writePng(out + "/" + fontgen::pagePath(path)) && ok;
    }
    for (size_t i = 0; i < strips.size(); ++i)
        ok = strips[i]->writePng(out + "/" + fontgen::strips()[i].path) && ok;
    return ok;
}

bool generate(const toolkit::GeneratorOptions& options) {
    if (options.list)
        for (const auto& n : fileNames()) std::printf("%s\n", n.c_str());
    const std::string sample = options.value("--sample");
    if (options.out.empty() && sample.empty()) return true;

    std::vector<fontgen::BuiltFont> fonts;
    for (const auto& recipe : fontgen::fonts()) fonts.push_back(fontgen::buildFont(recipe));
    Strips strips;
    for (const auto& recipe : fontgen::strips()) strips.push_back(fontgen::drawStrip(recipe));

    bool ok = true;
    if (!options.out.empty()) ok = writeAll(fonts, strips, options.out) && ok;
    if (!sample.empty())
        ok =
            fontgen::writeSampleSheet({&fontgen::fonts(), &fonts, &fontgen::strips(), &strips}, sample) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    return toolkit::generatorMain(
        argc, argv, {"og_fontgen [--out DIR] [--list] [--sample FILE]", {"--sample"}, {"--sample"}},
        generate);
}
