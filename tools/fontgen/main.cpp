// og_fontgen: draws the game's bitmap fonts (.fnt + page picture) and the
// atlas-label character strips from DejaVu Sans Bold.
//   og_fontgen --out DIR        write everything under DIR
//   og_fontgen --list           print every file written, one per line
//   og_fontgen --sample FILE    write a picture of sample strings in every font
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tools/fontgen/AtlasStrip.h"
#include "tools/fontgen/Catalog.h"
#include "tools/fontgen/FontBuilder.h"
#include "tools/fontgen/SampleSheet.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: og_fontgen [--out DIR] [--list] [--sample FILE]\n");
    return 2;
}

std::vector<std::string> fileNames() {
    std::vector<std::string> names;
    for (const auto& f : fontgen::fonts()) {
        names.push_back(f.path);
        names.push_back(fontgen::pagePath(f.path));
    }
    for (const auto& s : fontgen::strips()) names.push_back(s.path);
    return names;
}

bool writeAll(const std::vector<fontgen::BuiltFont>& fonts,
              const std::vector<std::unique_ptr<fontgen::Canvas>>& strips, const std::string& out) {
    bool ok = true;
    for (size_t i = 0; i < fonts.size(); ++i) {
        const std::string& path = fontgen::fonts()[i].path;
        ok = fontgen::writeTextFile(out + "/" + path, fonts[i].description) && ok;
        ok = fonts[i].page->writePng(out + "/" + fontgen::pagePath(path)) && ok;
    }
    for (size_t i = 0; i < strips.size(); ++i)
        ok = strips[i]->writePng(out + "/" + fontgen::strips()[i].path) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, sample;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        if (!std::strcmp(argv[i], "--out")) {
            if (!value(out)) return usage();
        } else if (!std::strcmp(argv[i], "--sample")) {
            if (!value(sample)) return usage();
        } else if (!std::strcmp(argv[i], "--list")) {
            list = true;
        } else {
            return usage();
        }
    }
    if (out.empty() && sample.empty() && !list) return usage();
    if (list)
        for (const auto& n : fileNames()) std::printf("%s\n", n.c_str());
    if (out.empty() && sample.empty()) return 0;

    std::vector<fontgen::BuiltFont> fonts;
    for (const auto& spec : fontgen::fonts()) fonts.push_back(fontgen::buildFont(spec));
    std::vector<std::unique_ptr<fontgen::Canvas>> strips;
    for (const auto& spec : fontgen::strips()) strips.push_back(fontgen::drawStrip(spec));

    bool ok = true;
    if (!out.empty()) ok = writeAll(fonts, strips, out) && ok;
    if (!sample.empty())
        ok =
            fontgen::writeSampleSheet({&fontgen::fonts(), &fonts, &fontgen::strips(), &strips}, sample) && ok;
    return ok ? 0 : 1;
}
