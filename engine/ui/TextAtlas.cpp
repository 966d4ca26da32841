/*
 * Lays out a string as fixed-size cells cut from a grid picture. setProperty() and a changed
 * setString() call rebuild(), which computes the box and one quad per mapped byte; draw() submits
 * those quads. The text is read byte by byte, so a multi-byte UTF-8 character takes several
 * places.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/res/TextureCache.h"

namespace eng::ui {

RefPtr<TextAtlas> TextAtlas::create() { return RefPtr<TextAtlas>(new TextAtlas()); }

RefPtr<TextAtlas> TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                    int itemHeight, char startChar) {
    RefPtr<TextAtlas> label(new TextAtlas());
    label->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return label;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, char startChar) {
    charMap_ = charMapFile;
    texture_ = charMapFile.empty() ? nullptr : TextureCache::getInstance().addImage(charMapFile);
    itemWidth_ = itemWidth > 0 ? itemWidth : 0;
    itemHeight_ = itemHeight > 0 ? itemHeight : 0;
    startChar_ = startChar;
    text_ = text;
    rebuild();
}

void TextAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void TextAtlas::rebuild() {
    float w = float(itemWidth_), h = float(itemHeight_);
    // Set before the early return, so the label keeps its box even when the picture is missing.
    setContentSize({w * float(text_.size()), h});
    quads_.clear();
    if (!texture_ || itemWidth_ == 0 || itemHeight_ == 0) return;
    int columns = texture_->pixelsWide() / itemWidth_;
    int rows = texture_->pixelsHigh() / itemHeight_;
    for (size_t i = 0; i < text_.size(); ++i) {
        // Bytes are compared as unsigned, since a plain char may be negative. With startChar '0'
        // and 4 columns, '7' is cell 7: column 3, row 1.
        int cell = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(startChar_);
        if (columns == 0 || cell < 0 || cell >= columns * rows) continue;
        Rect src(float(cell % columns) * w, float(cell / columns) * h, w, h);
        quads_.add({float(i) * w, 0.f, w, h}, QuadBatch::uvFor(src, texture_->contentSize()));
    }
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) return;
    quads_.draw(renderer, texture_.get(), world, {getDisplayedColor(), getDisplayedOpacity()});
}

}  // namespace eng::ui
