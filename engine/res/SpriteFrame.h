// One picture inside a texture: the region it occupies, whether the packer
// stored it turned, and how it sat in its untrimmed original.
// Required for: sprites, frame animations, atlases.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/res/Texture.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // `rect` is in texture pixels, origin at the texture's top-left, y down;
    // its size is the upright (displayed) size. When `rotated`, the picture
    // is stored turned 90° clockwise, occupying rect.height × rect.width.
    // `offset` (pixels, y up) is the trimmed centre minus the original's
    // centre; `originalSize` is the untrimmed size (rect.size when zero).
    // Null when the texture is null or the region leaves the texture.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rect, bool rotated = false,
                                      Vec2 offset = {}, Size originalSize = {});
    // The whole texture as one upright frame.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture);

    const RefPtr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    // The pixels the frame covers in its texture (sizes swapped if rotated).
    Rect textureRegion() const;

private:
    SpriteFrame(RefPtr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace eng
