/*
 * Resolves a picture reference to a sprite frame and turns it into textured quads for a
 * destination box. load() picks the frame and build() fills a batch from it, as one quad or
 * through buildNineSlices(); both ways end in addSlice(), which crops horizontally and asks uvAt()
 * for the corners. A filled batch does not follow later changes, so build() has to run again after
 * load(), reset() or setScale9().
 */
#include "engine/ui/WidgetPicture.h"

#include <algorithm>

#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"

namespace eng::ui {

bool WidgetPicture::load(const PictureRef& ref) {
    ref_ = ref;
    frame_ = nullptr;
    if (ref.empty()) return false;
    if (ref.source == PictureRef::Source::Frame)
        frame_ = SpriteFrameCache::getInstance().getSpriteFrameByName(ref.name);
    else
        frame_ = SpriteFrame::create(TextureCache::getInstance().addImage(ref.name));
    return frame_ != nullptr;
}

void WidgetPicture::reset() {
    ref_ = {};
    frame_ = nullptr;
}

Size WidgetPicture::size() const { return frame_ ? frame_->originalSize() : Size{}; }

void WidgetPicture::setScale9(bool on, const Rect& capInsets) {
    scale9_ = on;
    capInsets_ = capInsets;
}

// fx and fy are fractions of the upright picture from its top-left; frame_ must be set. For a
// rotated frame stored at (100, 40) with size 20 × 50, upright (0, 0) maps to (120, 40) and (1, 0)
// to (120, 90).
Vec2 WidgetPicture::uvAt(float fx, float fy) const {
    Rect region = frame_->textureRegion();
    Size tex = frame_->texture()->contentSize();
    // A rotated frame is stored turned 90° clockwise: the upright top-left
    // corner sits at the stored top-right.
    Vec2 px =
        frame_->rotated()
            ? Vec2{region.minX() + (1.f - fy) * region.size.width, region.minY() + fx * region.size.height}
            : Vec2{region.minX() + fx * region.size.width, region.minY() + fy * region.size.height};
    return {px.x / tex.width, px.y / tex.height};
}

void WidgetPicture::addSlice(QuadBatch& out, Slice s, float cropMinX, float cropMaxX) const {
    float x0 = std::max(s.dest.minX(), cropMinX), x1 = std::min(s.dest.maxX(), cropMaxX);
    if (x1 <= x0 || s.dest.size.height <= 0.f || s.dest.size.width <= 0.f) return;
    float span = s.fx1 - s.fx0;
    // Cropping cuts the picture instead of squeezing it: a slice from 0 to 100 showing fractions 0
    // to 1, cropped at 40, ends at fraction 0.4.
    float fx0 = s.fx0 + span * (x0 - s.dest.minX()) / s.dest.size.width;
    float fx1 = s.fx0 + span * (x1 - s.dest.minX()) / s.dest.size.width;
    Rect dest(x0, s.dest.minY(), x1 - x0, s.dest.size.height);
    // fy counts downward, so fy1 belongs to the bottom corners.
    out.add(dest, {uvAt(fx0, s.fy1), uvAt(fx1, s.fy1), uvAt(fx1, s.fy0), uvAt(fx0, s.fy0)});
}

void WidgetPicture::build(QuadBatch& out, const Rect& dest, float cropMinX, float cropMaxX) const {
    out.clear();
    if (!frame_ || dest.size.width <= 0.f || dest.size.height <= 0.f) return;
    if (scale9_) return buildNineSlices(out, dest, cropMinX, cropMaxX);
    // A trimmed frame keeps its place inside the untrimmed box.
    Size orig = frame_->originalSize(), trimmed = frame_->rect().size;
    if (orig.width <= 0.f || orig.height <= 0.f) return;
    float sx = dest.size.width / orig.width, sy = dest.size.height / orig.height;
    Vec2 off = frame_->offset();
    // With a width of 100 trimmed to 60 and offset 5, left is 25; drawn at double size, the quad
    // starts 50 in and is 120 wide.
    float left = (orig.width - trimmed.width) * 0.5f + off.x;
    float bottom = (orig.height - trimmed.height) * 0.5f + off.y;
    Rect r(dest.minX() + left * sx, dest.minY() + bottom * sy, trimmed.width * sx, trimmed.height * sy);
    addSlice(out, {r, 0.f, 0.f, 1.f, 1.f}, cropMinX, cropMaxX);
}

namespace {

// Slice edges along one axis: picture pixel edges and destination edges,
// borders shrunk evenly when the destination is smaller than both.
struct Edges {
    float pic[4];
    float dst[4];
};

Edges edgesFor(float picLen, float capStart, float capLen, float dstLen) {
    // A middle part that is empty or runs past the picture is replaced by equal thirds.
    if (capLen <= 0.f || capStart + capLen > picLen) {
        capStart = picLen / 3.f;
        capLen = picLen / 3.f;
    }
    float lead = capStart, trail = picLen - capStart - capLen;
    // For picture length 30 with a middle of 10 at 10, length 100 gives edges 0, 10, 90, 100.
    // Length 10 gives k = 0.5 and edges 0, 5, 5, 10, so the middle is empty and addSlice() skips
    // it.
    float k = lead + trail > dstLen && lead + trail > 0.f ? dstLen / (lead + trail) : 1.f;
    return {{0.f, lead, picLen - trail, picLen}, {0.f, lead * k, dstLen - trail * k, dstLen}};
}

}  // namespace

void WidgetPicture::buildNineSlices(QuadBatch& out, const Rect& dest, float cropMinX, float cropMaxX) const {
    Size pic = frame_->rect().size;
    if (pic.width <= 0.f || pic.height <= 0.f) return;
    Edges ex = edgesFor(pic.width, capInsets_.minX(), capInsets_.size.width, dest.size.width);
    // Rows: picture y runs down from the top, destination y up from the bottom.
    Edges ey = edgesFor(pic.height, capInsets_.minY(), capInsets_.size.height, dest.size.height);
    for (int row = 0; row < 3; ++row) {
        float top = dest.maxY() - ey.dst[row], bottom = dest.maxY() - ey.dst[row + 1];
        for (int col = 0; col < 3; ++col) {
            Rect r(dest.minX() + ex.dst[col], bottom, ex.dst[col + 1] - ex.dst[col], top - bottom);
            addSlice(out,
                     {r, ex.pic[col] / pic.width, ey.pic[row] / pic.height, ex.pic[col + 1] / pic.width,
                      ey.pic[row + 1] / pic.height},
                     cropMinX, cropMaxX);
        }
    }
}

}  // namespace eng::ui
