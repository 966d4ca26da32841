/*
 * Renders a string into a texture and draws it as one quad. A setter that changes a value calls
 * rasterize() at once, which gets the image from renderImage(), makes the texture, sets the
 * content size and places the quad; draw() reuses these until the next change. Changing several
 * properties one by one rasterises each time, so values known at the start are cheaper through the
 * three-argument create().
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/res/TextRasterizer.h"

namespace eng::ui {

namespace {

TextAlignment toRasterAlignment(TextHAlign a) {
    switch (a) {
        case TextHAlign::Center:
            return TextAlignment::Center;
        case TextHAlign::Right:
            return TextAlignment::Right;
        default:
            return TextAlignment::Left;
    }
}

// Straight-alpha "over": src drawn on top of dst.
Color4B over(Color4B src, Color4B dst) {
    float sa = src.a / 255.f, da = dst.a / 255.f;
    float oa = sa + da * (1.f - sa);
    // Both inputs are fully transparent; returning here avoids a division by zero in mix.
    if (oa <= 0.f) return {0, 0, 0, 0};
    auto mix = [&](uint8_t s, uint8_t d) {
        // Colours are stored unmultiplied, so they are weighted by alpha and divided by the
        // result's alpha. White at alpha 128 over opaque black gives oa 1 and 255 * 0.502 = 128.
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1.f - sa)) / oa));
    };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
            static_cast<uint8_t>(std::lround(oa * 255.f))};
}

// The glyphs' coverage grown by `r` pixels in `color`, with the fill on top.
Image addOutline(const Image& fill, Color4B color, int r) {
    // Output pixel (x, y) lies over fill pixel (x - r, y - r): a 10 × 8 fill with r = 2 becomes 14
    // × 12.
    Image out(fill.width() + 2 * r, fill.height() + 2 * r);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            uint8_t a = 0;
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    int sx = x - r + dx, sy = y - r + dy;
                    // Offsets outside a disc of radius r are skipped, which rounds the corners:
                    // with r = 2, (2, 2) is out because 8 > 4.
                    if (dx * dx + dy * dy > r * r || sx < 0 || sy < 0 || sx >= fill.width() ||
                        sy >= fill.height())
                        continue;
                    a = std::max(a, fill.pixel(sx, sy).a);
                }
            }
            Color4B ring{color.r, color.g, color.b, static_cast<uint8_t>(a * color.a / 255)};
            int fx = x - r, fy = y - r;
            bool inside = fx >= 0 && fy >= 0 && fx < fill.width() && fy < fill.height();
            out.setPixel(x, y, inside ? over(fill.pixel(fx, fy), ring) : ring);
        }
    }
    return out;
}

}  // namespace

RefPtr<Text> Text::create() { return RefPtr<Text>(new Text()); }

RefPtr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    // The fields are set directly so the text is rasterised once. A NaN or infinite size becomes 0
    // here, whereas setFontSize() ignores it and keeps the old size.
    RefPtr<Text> t(new Text());
    t->text_ = text;
    t->font_ = fontName;
    t->fontSize_ = std::isfinite(fontSize) ? fontSize : 0.f;
    t->rasterize();
    return t;
}

void Text::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rasterize();
}

void Text::setFontName(const std::string& name) {
    if (name == font_) return;
    font_ = name;
    rasterize();
}

void Text::setFontSize(float size) {
    if (!std::isfinite(size) || size == fontSize_) return;
    fontSize_ = size;
    rasterize();
}

void Text::setTextColor(Color4B c) {
    if (c == textColor_) return;
    textColor_ = c;
    rasterize();
}

void Text::enableOutline(Color4B color, int size) {
    size = std::clamp(size, 0, 64);
    // While the outline stays off, a different colour changes nothing visible and is not stored.
    if (size == outlineSize_ && (size == 0 || color == outlineColor_)) return;
    outlineColor_ = color;
    outlineSize_ = size;
    rasterize();
}

void Text::setTextHorizontalAlignment(TextHAlign a) {
    if (a == hAlign_) return;
    hAlign_ = a;
    rasterize();
}

void Text::setTextVerticalAlignment(TextVAlign a) {
    if (a == vAlign_) return;
    vAlign_ = a;
    rasterize();
}

void Text::setTextAreaSize(Size s) {
    if (!std::isfinite(s.width) || !std::isfinite(s.height) || s == area_) return;
    area_ = {std::max(s.width, 0.f), std::max(s.height, 0.f)};
    rasterize();
}

Image Text::renderImage() const {
    // Wrapping needs just the area's width; the fixed box in rasterize() needs both width and
    // height.
    int wrap = area_.width > 0.f ? static_cast<int>(area_.width) : 0;
    Image img = TextRasterizer::render(text_, font_, fontSize_, textColor_, wrap, toRasterAlignment(hAlign_));
    if (outlineSize_ > 0 && !img.empty()) img = addOutline(img, outlineColor_, outlineSize_);
    return img;
}

void Text::rasterize() {
    ++rasterCount_;
    Image img = renderImage();
    Size picture{float(img.width()), float(img.height())};
    // img is moved from here, so its size has to be read into picture beforehand.
    texture_ = img.empty() ? nullptr : Texture::create(std::move(img), "text:" + text_);
    bool fixedArea = area_.width > 0.f && area_.height > 0.f;
    Size box = fixedArea ? area_ : picture;
    setContentSize(box);
    quads_.clear();
    if (!texture_) return;
    // Inside a fixed area the picture is placed by the alignments.
    float freeX = box.width - picture.width, freeY = box.height - picture.height;
    // A picture larger than the area overhangs: area 100, picture 120, centred, puts x at -10.
    float x = hAlign_ == TextHAlign::Left ? 0.f : hAlign_ == TextHAlign::Center ? freeX * 0.5f : freeX;
    float y = vAlign_ == TextVAlign::Bottom ? 0.f : vAlign_ == TextVAlign::Center ? freeY * 0.5f : freeY;
    quads_.add({x, y, picture.width, picture.height},
               QuadBatch::uvFor({0.f, 0.f, picture.width, picture.height}, picture));
}

void Text::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) return;
    quads_.draw(renderer, texture_.get(), world, {getDisplayedColor(), getDisplayedOpacity()});
}

}  // namespace eng::ui
