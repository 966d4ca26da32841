/*
 * Turns a texture region into one tinted quad. The init functions and setters settle texture,
 * rectangle, rotation, trim offset and content size, then updateQuad derives node-space corners
 * and texture coordinates from them. These are cached, so draw only moves the corners into world
 * space and submits two triangles. The content size must be set before updateQuad runs, because
 * the region is centred in that box.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"

namespace eng {

namespace {

// Two triangles over the corner order bl, br, tl, tr: (bl, br, tl) and (tl, br, tr), both
// counter-clockwise with y up.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

Rect wholeOf(const Texture& texture) {
    return {0.f, 0.f, float(texture.pixelsWide()), float(texture.pixelsHigh())};
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Sprite> Sprite::create() { return RefPtr<Sprite>(new Sprite()); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    RefPtr<Sprite> s(new Sprite());
    s->initWithFile(file);
    return s;
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    RefPtr<Sprite> s(new Sprite());
    s->initWithFile(file, rect);
    return s;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
    RefPtr<Sprite> s(new Sprite());
    s->initWithTexture(std::move(texture));
    return s;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture, const Rect& rect, bool rotated) {
    RefPtr<Sprite> s(new Sprite());
    s->initWithTexture(std::move(texture), rect, rotated);
    return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame) {
    RefPtr<Sprite> s(new Sprite());
    s->initWithSpriteFrame(std::move(frame));
    return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    RefPtr<Sprite> s(new Sprite());
    s->initWithSpriteFrameName(name);
    return s;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::getInstance().addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::getInstance().addImage(file), rect);
}

bool Sprite::initWithTexture(RefPtr<Texture> texture) {
    if (!texture) return false;
    // Measured before the move below, after which `texture` must not be read.
    Rect whole = wholeOf(*texture);
    return initWithTexture(std::move(texture), whole);
}

bool Sprite::initWithTexture(RefPtr<Texture> texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    texture_ = std::move(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(RefPtr<SpriteFrame> frame) {
    if (!frame) return false;
    setSpriteFrame(std::move(frame));
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

// ---- picture ----------------------------------------------------------------

void Sprite::setSpriteFrame(RefPtr<SpriteFrame> frame) {
    if (!frame) return;
    texture_ = frame->texture();
    rect_ = frame->rect();
    rotated_ = frame->rotated();
    offset_ = frame->offset();
    setContentSize(frame->originalSize());
    // Moved last, since the lines above still read from `frame`.
    frame_ = std::move(frame);
    updateQuad();
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

RefPtr<SpriteFrame> Sprite::getSpriteFrame() const {
    if (frame_) return frame_;
    if (!texture_) return nullptr;
    // The result is not stored in frame_, so each call without a set frame goes through create
    // again.
    return SpriteFrame::create(texture_, rect_, rotated_, offset_, getContentSize());
}

// Compares by value, so another frame object with the same texture, rectangle and rotation
// matches; trim offset and original size are not compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && texture_ && frame->texture() == texture_ && frame->rect() == rect_ &&
           frame->rotated() == rotated_;
}

void Sprite::setTexture(const std::string& file) {
    RefPtr<Texture> texture = TextureCache::getInstance().addImage(file);
    if (!texture) return;
    Rect whole = wholeOf(*texture);
    texture_ = std::move(texture);
    setTextureRect(whole);
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    texture_ = std::move(texture);
    // The old frame refers to the old texture, so getSpriteFrame must no longer return it.
    frame_.reset();
    if (texture_ && rect_.size == Size{}) {
        setTextureRect(wholeOf(*texture_));
        return;
    }
    // The rectangle stays in pixels, but texture coordinates are fractions of the texture: x = 64
    // is u = 0.25 at a width of 256 and 0.125 at 512. A null texture is accepted; draw then
    // submits nothing.
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    // A rectangle set directly ends the link to a sprite frame, and the zero offset below centres
    // it in the untrimmed box.
    frame_.reset();
    rect_ = rect;
    rotated_ = rotated;
    offset_ = {};
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setFlippedX(bool flipped) {
    if (flipX_ == flipped) return;
    flipX_ = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipY_ == flipped) return;
    flipY_ = flipped;
    updateQuad();
}

// ---- quad -------------------------------------------------------------------

// The trimmed picture sits in the untrimmed box at its offset (mirrored
// with the flips); texture coordinates follow the packer's clockwise turn.
void Sprite::updateQuad() {
    Size box = getContentSize();
    float w = rect_.size.width, h = rect_.size.height;
    // With a box 100 wide, a region 60 wide and offset 5, x0 is 5 + 20 = 25, leaving 15 free on
    // the right. Flipped, x0 is -5 + 20 = 15, so the margins trade places.
    float x0 = (flipX_ ? -offset_.x : offset_.x) + (box.width - w) * 0.5f;
    float y0 = (flipY_ ? -offset_.y : offset_.y) + (box.height - h) * 0.5f;
    corners_[0] = {x0, y0};
    corners_[1] = {x0 + w, y0};
    corners_[2] = {x0, y0 + h};
    corners_[3] = {x0 + w, y0 + h};
    if (!texture_) return;

    float tw = float(texture_->pixelsWide()), th = float(texture_->pixelsHigh());
    // rect_ holds the upright size, so a rotated region swaps it: a 60x40 picture covers 40x60
    // texture pixels.
    float regionW = rotated_ ? h : w, regionH = rotated_ ? w : h;
    float u0 = rect_.origin.x / tw, u1 = (rect_.origin.x + regionW) / tw;
    float v0 = rect_.origin.y / th, v1 = (rect_.origin.y + regionH) / th;
    // Upright corners: top-left, top-right, bottom-left, bottom-right.
    Vec2 tl{u0, v0}, tr{u1, v0}, bl{u0, v1}, br{u1, v1};
    // After a clockwise turn the picture's top-left lies at the region's top-right, and the other
    // corners follow round.
    if (rotated_) {
        tl = {u1, v0};
        tr = {u1, v1};
        bl = {u0, v0};
        br = {u0, v1};
    }
    // Flips swap texture coordinates only; the corners have already moved with the mirrored
    // offset.
    if (flipX_) {
        std::swap(tl, tr);
        std::swap(bl, br);
    }
    if (flipY_) {
        std::swap(tl, bl);
        std::swap(tr, br);
    }
    quad_[0].uv = bl;
    quad_[1].uv = br;
    quad_[2].uv = tl;
    quad_[3].uv = tr;
    // Fills in the vertex colours too, so they are right even if no colour or opacity change ever
    // triggers the hook.
    onDisplayedColorChanged();
}

void Sprite::onDisplayedColorChanged() {
    Color4B c(getDisplayedColor(), getDisplayedOpacity());
    for (Vertex& v : quad_) v.color = c;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) return;
    for (int i = 0; i < 4; ++i) quad_[i].pos = world.apply(corners_[i]);
    renderer.drawTriangles(texture_.get(), quad_, 4, kQuadIndices, 6, blend_);
}

}  // namespace eng
