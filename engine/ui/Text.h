// A TrueType text label. The text is rasterised into a picture once per
// change of text, font, size, colour, outline, alignment or area, never per
// frame. The box is the text's size, or the area size when one is set (the
// text is then wrapped to its width and aligned inside it). The node colour
// tints the whole label.
#pragma once

#include <string>

#include "engine/res/Texture.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/QuadBatch.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class Text : public Widget {
public:
    static RefPtr<Text> create();
    // `fontName`: a .ttf file (a missing one falls back to the default font);
    // `fontSize` in pixels.
    static RefPtr<Text> create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // Colour of the glyphs themselves (before the node's tint).
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor_; }
    // `size` pixels of `color` around every glyph; size 0 turns it off.
    void enableOutline(Color4B color, int size);
    void disableEffect() { enableOutline({}, 0); }
    void setTextHorizontalAlignment(TextHAlign a);
    TextHAlign getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlign a);
    TextVAlign getTextVerticalAlignment() const { return vAlign_; }
    // 0 × 0 (the default) = the box fits the text.
    void setTextAreaSize(Size s);
    Size getTextAreaSize() const { return area_; }

    // How many times the text was rasterised (it should not be per frame).
    int getRasterCount() const { return rasterCount_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Text() = default;

private:
    void rasterize();
    Image renderImage() const;

    std::string text_;
    std::string font_;
    float fontSize_ = 20.f;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    Size area_;
    RefPtr<Texture> texture_;
    QuadBatch quads_;
    int rasterCount_ = 0;
};

}  // namespace eng::ui
