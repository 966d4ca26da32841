/*
 * Keeps the registered pictures in two maps, one for files and one for sheets with their frames.
 * Drawers are stored without being run, and frameAndFile feeds the same drawer to both maps.
 * Registering a name again replaces the old entry.
 */
#include "tools/artgen/Catalog.h"

#include <algorithm>
#include <set>

namespace art {

void Catalog::file(const std::string& name, int w, int h, Draw draw) {
    files_[name] = Picture{name, w, h, std::move(draw)};
}

void Catalog::sheet(const std::string& plist, const std::string& page) {
    Sheet& s = sheets_[plist];
    s.plist = plist;
    if (!page.empty()) {
        s.page = page;
    } else if (s.page.empty()) {
        // Only a sheet still without a page gets the default, so the bare call from frame never
        // overwrites a page named earlier.
        auto dot = plist.rfind('.');
        s.page = plist.substr(0, dot) + ".png";
    }
}

void Catalog::frame(const std::string& plist, const std::string& name, int w, int h, Draw draw) {
    sheet(plist);
    auto& frames = sheets_[plist].frames;
    // A replaced frame keeps its position in the list.
    auto it = std::find_if(frames.begin(), frames.end(), [&](const Picture& p) { return p.name == name; });
    if (it != frames.end()) {
        *it = Picture{name, w, h, std::move(draw)};
    } else {
        frames.push_back(Picture{name, w, h, std::move(draw)});
    }
}

void Catalog::frameAndFile(const std::string& name, int w, int h, const Draw& draw) {
    frame(kBubbleSheet, name, w, h, draw);
    file(name, w, h, draw);
}

bool Catalog::hasFrame(const std::string& name) const {
    for (const auto& [plist, s] : sheets_)
        for (const auto& f : s.frames)
            if (f.name == name) return true;
    return false;
}

std::vector<std::string> Catalog::names() const {
    // The set removes repeats, such as names registered through frameAndFile.
    std::set<std::string> all;
    for (const auto& [name, pic] : files_) all.insert(name);
    for (const auto& [plist, s] : sheets_) {
        all.insert(plist);
        all.insert(s.page);
        for (const auto& f : s.frames) all.insert(f.name);
    }
    return {all.begin(), all.end()};
}

}  // namespace art
