// Shelf packing of a sheet's frames into one page, and writing the page and
// its JSON description in the format of docs/formats.md ("Sprite-frame
// atlas"). Frames are stored upright and untrimmed.
// Required for: main.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Catalog.h"

namespace art {

struct Placement {
    const Picture* pic;
    int x, y;
};

struct PackedPage {
    int w = 0, h = 0;
    std::vector<Placement> places;  // sorted by frame name
};

// Pixels around every frame so filtering never bleeds into a neighbour; the
// one next to a frame repeats the frame's border.
inline constexpr int kAtlasPadding = 2;

// Packs the frames, trying a few page widths and keeping the smallest page.
PackedPage packFrames(const std::vector<Picture>& frames);

// The description text: texture relative to the plist's folder.
std::string atlasJson(const Sheet& sheet, const PackedPage& page);

// Draws the page and writes both files under outDir.
bool writeSheet(const Sheet& sheet, const std::string& outDir);

}  // namespace art
