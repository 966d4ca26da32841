/*
 * Builds sprite frames that are checked once, at creation, and have no setters afterwards. Both
 * create functions end in the same checks, which compare the region as stored in the texture, not
 * the upright rect, with the texture's size. regionOf does that conversion for the check and for
 * textureRegion, so the two cannot disagree.
 */
#include "engine/res/SpriteFrame.h"

#include <cmath>
#include <utility>

namespace eng {

namespace {

bool fitsIn(const Rect& region, const Texture& texture) {
    // Comparisons with NaN are false, so finiteness is tested explicitly. Zero sizes pass, and so
    // does a region that ends exactly on the texture's edge.
    float values[] = {region.origin.x, region.origin.y, region.size.width, region.size.height};
    for (float v : values) {
        if (!std::isfinite(v) || v < 0.f) return false;
    }
    return region.maxX() <= float(texture.pixelsWide()) && region.maxY() <= float(texture.pixelsHigh());
}

Rect regionOf(const Rect& rect, bool rotated) {
    // The origin stays and only the sizes swap: an upright 30 x 50 frame at (100, 0) covers x 100
    // to 150 and y 0 to 30 when rotated.
    return rotated ? Rect(rect.origin, Size(rect.size.height, rect.size.width)) : rect;
}

}  // namespace

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset,
                                        Size originalSize) {
    if (!texture || !fitsIn(regionOf(rect, rotated), *texture)) return nullptr;
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return nullptr;
    bool validOriginal = std::isfinite(originalSize.width) && std::isfinite(originalSize.height) &&
                         originalSize.width > 0.f && originalSize.height > 0.f;
    // One bad dimension replaces both, so the size never mixes the two sources.
    if (!validOriginal) originalSize = rect.size;
    return RefPtr<SpriteFrame>(new SpriteFrame(std::move(texture), rect, rotated, offset, originalSize));
}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    Rect whole(0.f, 0.f, float(texture->pixelsWide()), float(texture->pixelsHigh()));
    return create(std::move(texture), whole);
}

SpriteFrame::SpriteFrame(RefPtr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset,
                         Size originalSize)
    : texture_(std::move(texture)),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize) {}

Rect SpriteFrame::textureRegion() const { return regionOf(rect_, rotated_); }

}  // namespace eng
