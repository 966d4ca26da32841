// A bitmap font ready to lay out: the parsed .fnt description with its page
// pictures loaded. A font that failed to load is empty (no glyphs, no
// pages), so labels using it simply show nothing.
// Required for: bitmap-font labels, BitmapFontCache.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/res/BitmapFontData.h"
#include "engine/res/Texture.h"

namespace eng {

class BitmapFont : public Ref {
public:
    // Never null. Pages are loaded relative to the .fnt file's folder; a
    // missing file or page, a malformed line or a glyph outside its page
    // gives an empty font and one log line.
    static RefPtr<BitmapFont> create(const std::string& fntPath);
    // Same, from text already in memory; `fntPath` names it and locates its pages.
    static RefPtr<BitmapFont> createWithData(std::string_view text, const std::string& fntPath);

    bool empty() const { return pages_.empty(); }
    const std::string& path() const { return path_; }
    const BitmapFontData& data() const { return data_; }

    const BitmapGlyph* glyph(uint32_t codePoint) const { return data_.glyph(codePoint); }
    int kerning(uint32_t first, uint32_t second) const { return data_.kerning(first, second); }
    int lineHeight() const { return data_.lineHeight; }
    int base() const { return data_.base; }
    size_t pageCount() const { return pages_.size(); }
    // Null for a page id the font does not have.
    RefPtr<Texture> pageTexture(int page) const;

private:
    explicit BitmapFont(std::string path) : path_(std::move(path)) {}
    bool load(std::string_view text);

    std::string path_;
    BitmapFontData data_;
    std::vector<RefPtr<Texture>> pages_;
};

}  // namespace eng
