// What the pictures depend on from the committed text content of res/: the
// level map's button positions, the frame animations and skeletal effects
// to preload, the frames each skeleton names and the textures particles use.
// Every table is optional: a missing or malformed file reads as empty.
// Required for: the map backgrounds and the effect sheets.
#pragma once

#include <string>
#include <vector>

namespace art {

struct MapPoint {
    double x, y;  // map content pixels, y up from the map's bottom
};

struct AnimationRow {
    std::string prefix, atlas;  // atlas relative to res/
    int count = 0;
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
    std::vector<MapPoint> mapButtons;  // level 1 first
    std::vector<AnimationRow> animations;
    std::vector<EffectRow> effects;
    std::vector<SkeletonFile> skeletons;
    std::vector<std::string> particleTextures;  // relative to res/

    static Inputs read(const std::string& resDir);
};

// Rows of our CSV dialect: line 1 is a title, line 2 the keys, rows follow.
std::vector<std::vector<std::string>> csvRows(const std::string& text);

// Where the level map puts level (index + 1) given its table cells.
MapPoint mapButtonPosition(int index, double x, double y, int page);

}  // namespace art
