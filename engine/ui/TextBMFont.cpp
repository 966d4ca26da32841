/*
 * Decodes UTF-8 text and lays it out as glyph quads, batched by the font page they sample.
 * rebuild() measures the lines through splitLines() first and places them through addLine()
 * afterwards, because alignment and line tops depend on the widest line and the line count. Both
 * passes must add up advances and kerning in the same way, or lines would miss their alignment.
 */
#include "engine/ui/TextBMFont.h"

#include <algorithm>

#include "engine/res/BitmapFontCache.h"

namespace eng::ui {

namespace {

// Next code point of UTF-8 text; a broken sequence yields U+FFFD for its first byte.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives
    // 0xE9.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

}  // namespace

RefPtr<TextBMFont> TextBMFont::create() { return RefPtr<TextBMFont>(new TextBMFont()); }

RefPtr<TextBMFont> TextBMFont::create(const std::string& text, const std::string& fntFile) {
    RefPtr<TextBMFont> label(new TextBMFont());
    label->text_ = text;
    label->setFntFile(fntFile);
    return label;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    font_ = fntFile.empty() ? nullptr : BitmapFontCache::getInstance().getFont(fntFile);
    rebuild();
}

void TextBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void TextBMFont::setAlignment(TextHAlign a) {
    if (a == align_) return;
    align_ = a;
    rebuild();
}

std::vector<TextBMFont::Line> TextBMFont::splitLines() const {
    // Starting with one line gives empty text the height of one line.
    std::vector<Line> lines(1);
    uint32_t prev = 0;
    for (size_t i = 0; i < text_.size();) {
        uint32_t cp = nextCodePoint(text_, i);
        if (cp == '\n') {
            lines.emplace_back();
            prev = 0;
            continue;
        }
        const BitmapGlyph* g = font_->glyph(cp);
        // A code without a glyph takes no width and leaves prev alone, so its neighbours are
        // kerned as a pair. Dropping it here is also why addLine() can use glyph() without a null
        // test.
        if (!g) continue;
        Line& line = lines.back();
        if (prev) line.width += float(font_->kerning(prev, cp));
        line.width += g->xAdvance;
        line.codes.push_back(cp);
        prev = cp;
    }
    return lines;
}

void TextBMFont::addLine(const Line& line, float top, float boxWidth) {
    float free = boxWidth - line.width;
    float pen = align_ == TextHAlign::Left ? 0.f : align_ == TextHAlign::Center ? free * 0.5f : free;
    uint32_t prev = 0;
    for (uint32_t cp : line.codes) {
        const BitmapGlyph* g = font_->glyph(cp);
        if (prev) pen += float(font_->kerning(prev, cp));
        prev = cp;
        RefPtr<Texture> page = font_->pageTexture(g->page);
        if (page && size_t(g->page) < pages_.size() && g->rect.size.width > 0.f &&
            g->rect.size.height > 0.f) {
            // yOffset counts down from the line's top while y runs up, hence the subtraction.
            Rect dest(pen + g->xOffset, top - g->yOffset - g->rect.size.height, g->rect.size.width,
                      g->rect.size.height);
            pages_[size_t(g->page)].add(dest, QuadBatch::uvFor(g->rect, page->contentSize()));
        }
        pen += g->xAdvance;
    }
}

void TextBMFont::rebuild() {
    // Old quads go first, so a missing font leaves nothing to draw.
    for (auto& p : pages_) p.clear();
    if (!font_ || font_->empty()) {
        setContentSize({});
        return;
    }
    pages_.resize(font_->pageCount());
    std::vector<Line> lines = splitLines();
    float width = 0.f;
    for (const Line& l : lines) width = std::max(width, l.width);
    float lineHeight = float(font_->lineHeight());
    float height = lineHeight * float(lines.size());
    setContentSize({width, height});
    // The first line sits highest: three lines of height 30 get tops 90, 60 and 30.
    for (size_t i = 0; i < lines.size(); ++i) addLine(lines[i], height - lineHeight * float(i), width);
}

void TextBMFont::draw(Renderer& renderer, const AffineTransform& world) {
    if (!font_) return;
    Color4B color{getDisplayedColor(), getDisplayedOpacity()};
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].empty()) continue;
        RefPtr<Texture> page = font_->pageTexture(int(i));
        pages_[i].draw(renderer, page.get(), world, color);
    }
}

}  // namespace eng::ui
