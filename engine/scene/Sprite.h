// A node showing one picture: a whole texture, a rectangle of it, or a
// sprite frame from an atlas (trimmed and rotated frames included). Its
// content size is the picture's untrimmed size, its anchor the centre; it
// draws one quad tinted with its displayed colour and opacity.
//
// A picture that cannot be found does not stop the game: every create
// function still returns a sprite, which then has no texture and draws
// nothing (the cache logs the missing name once). The init functions say
// whether the picture was found.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/res/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    // No picture yet.
    static RefPtr<Sprite> create();
    // The picture file through the texture cache (whole, or `rect` of it).
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> create(const std::string& file, const Rect& rect);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);
    // `rect` in texture pixels, top-left origin, upright size (see SpriteFrame).
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture, const Rect& rect, bool rotated = false);
    static RefPtr<Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame);
    // A frame from the sprite-frame cache.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(RefPtr<Texture> texture);
    bool initWithTexture(RefPtr<Texture> texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(RefPtr<SpriteFrame> frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Shows that frame; content size becomes its original size. A null
    // frame or unknown name leaves the sprite as it was.
    void setSpriteFrame(RefPtr<SpriteFrame> frame);
    void setSpriteFrame(const std::string& name);
    // The frame on show (made from texture and rect if none was set); null
    // without a texture.
    RefPtr<SpriteFrame> getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // The whole picture of that file; a missing file leaves the sprite as it was.
    void setTexture(const std::string& file);
    // Keeps the current rectangle (the whole picture if there is none).
    void setTexture(RefPtr<Texture> texture);
    Texture* getTexture() const { return texture_.get(); }

    // Content size becomes the rectangle's (or `untrimmedSize`'s) size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    // Mirrors the picture within the content box (trim offsets mirror too).
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Sprite();
    void onDisplayedColorChanged() override;

private:
    void showFrame(const SpriteFrame& frame);
    void updateQuad();

    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    // Pixels, y up: trimmed centre minus the untrimmed centre, unflipped.
    Vec2 offset_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
    // Node-space corners and texture coordinates: bl, br, tl, tr.
    Vec2 corners_[4];
    Vertex quad_[4];
};

}  // namespace eng
