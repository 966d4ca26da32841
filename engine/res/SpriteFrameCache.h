// Named sprite frames, filled from sprite-sheet descriptions or by hand.
// Frame names are global: a later sheet reusing a name replaces the frame.
// Required for: sprites and widgets built from frame names, animations.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/res/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    static void destroyInstance();

    // Loads a description and its picture (named in the file, relative to
    // the description's folder). Loading a sheet twice does nothing more.
    // False, with one log line, when the file, its JSON or its picture is
    // bad; frames that are malformed or leave the picture are skipped.
    bool addSpriteFramesWithFile(const std::string& atlasPath);
    // Same, with the picture given by the caller (a search-path name).
    bool addSpriteFramesWithFile(const std::string& atlasPath, const std::string& texturePath);
    // Parses a description already in memory.
    bool addSpriteFramesWithData(std::string_view json, const std::string& atlasPath,
                                 const std::string& texturePath = {});
    bool isLoaded(const std::string& atlasPath) const { return sheets_.count(atlasPath) != 0; }
    // Drops the frames that sheet added, unless another source replaced them.
    void removeSpriteFramesFromFile(const std::string& atlasPath);

    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
    // Null when unknown (logged once per name).
    RefPtr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name);
    void removeAll();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    // Per sheet, the frames it added; kept so a frame replaced since is told apart.
    std::unordered_map<std::string, std::vector<std::pair<std::string, RefPtr<SpriteFrame>>>> sheets_;
};

}  // namespace eng
