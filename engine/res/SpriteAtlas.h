// The contents of one sprite-sheet description (our JSON ".plist"): the
// picture it belongs to and the named frames cut from it. Pure data; the
// sprite-frame cache turns it into SpriteFrames. Format: docs/formats.md.
// Required for: SpriteFrameCache, the atlas fuzz target.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

struct AtlasFrame {
    std::string name;
    // Texture pixels, top-left origin, y down; upright size.
    Rect rect;
    bool rotated = false;
    // Pixels, y up: trimmed centre minus original centre.
    Vec2 offset;
    Size sourceSize;
};

struct SpriteAtlas {
    // As written in the file: relative to the description's folder.
    std::string texture;
    std::vector<AtlasFrame> frames;
    // Frames left out because a field was missing or of the wrong kind.
    std::vector<std::string> rejected;

    // Nothing (and `error` says why) when the text is not JSON or lacks the
    // "texture" string or the "frames" object.
    static std::optional<SpriteAtlas> parse(std::string_view json, std::string* error = nullptr);
};

}  // namespace eng
