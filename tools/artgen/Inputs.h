// What the pictures depend on from the committed text content of res/: the
// level map's button and decoration positions, the skeletal effects to preload, the frames
// each skeleton names and the textures particles use.
// Descriptions that carry "art" drawing hints, and the frame-animation table,
// are drawn by og_skelart; their sheets and pictures are only recorded here,
// so the two generators never write the same file.
// Every table is optional: a missing or malformed file reads as empty.
// Required for: the map backgrounds and the effect sheets.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace art {

struct MapPoint {
    double x, y;  // map content pixels, y up from the map's bottom
};

struct SkeletonFile {
    std::string path;                  // relative to res/
    std::vector<std::string> atlases;  // relative to res/
    std::vector<std::string> frames;   // sprite-frame displays, in file order
    std::vector<std::string> files;    // picture-file displays, relative to res/
};

struct EffectRow {
    std::string skeleton, atlas, picture;  // relative to res/
};

struct Inputs {
    std::vector<MapPoint> mapButtons;      // level 1 first
    std::vector<MapPoint> mapDecorations;  // where the map's animated decorations stand
    std::vector<EffectRow> effects;
    std::vector<SkeletonFile> skeletons;        // those without drawing hints
    std::vector<std::string> particleTextures;  // of particles without drawing hints, relative to res/
    std::set<std::string> drawnFromHints;       // sheets, pages and pictures og_skelart writes

    bool isDrawnFromHints(const std::string& name) const { return drawnFromHints.count(name) > 0; }

    static Inputs read(const std::string& resDir);
};

// Where the level map puts level (index + 1) given its table cells.
MapPoint mapButtonPosition(int index, double x, double y, int page);

}  // namespace art
