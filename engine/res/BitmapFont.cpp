/*
 * Turns .fnt text into a font with its page textures loaded. Both factories build the object with
 * its path first, because load() uses that path to find the pages and to name the font in log
 * lines, and they return the font whether or not load() succeeded. load() works on locals and
 * moves them into the members only at its end, so a failure at any step leaves the font empty.
 */
#include "engine/res/BitmapFont.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/res/TextureCache.h"

namespace eng {

RefPtr<BitmapFont> BitmapFont::create(const std::string& fntPath) {
    RefPtr<BitmapFont> font(new BitmapFont(fntPath));
    // A missing file reads as "" and is logged once under the font's name.
    font->load(FileUtils::getInstance().getStringFromFile(fntPath));
    return font;
}

RefPtr<BitmapFont> BitmapFont::createWithData(std::string_view text, const std::string& fntPath) {
    RefPtr<BitmapFont> font(new BitmapFont(fntPath));
    font->load(text);
    return font;
}

bool BitmapFont::load(std::string_view text) {
    std::string why;
    std::optional<BitmapFontData> parsed = BitmapFontData::parse(text, &why);
    if (!parsed) {
        log::brokenAsset(path_, "malformed bitmap font: " + why);
        return false;
    }
    std::string folder = FileUtils::directoryOf(path_);
    std::vector<RefPtr<Texture>> pages;
    for (const std::string& file : parsed->pages) {
        RefPtr<Texture> texture = TextureCache::getInstance().addImage(folder + file);
        if (!texture) {
            log::missingAsset(path_, "bitmap font page missing");
            return false;
        }
        pages.push_back(std::move(texture));
    }
    // Indexing by g.page is unchecked here and relies on parse() refusing page ids out of range. A
    // box may touch the edge: on a 256-pixel page, x 240 with width 16 passes, width 17 fails.
    for (const auto& [id, g] : parsed->glyphs) {
        const Texture& page = *pages[size_t(g.page)];
        if (g.rect.maxX() > float(page.pixelsWide()) || g.rect.maxY() > float(page.pixelsHigh())) {
            log::brokenAsset(path_, "bitmap font glyph outside its page");
            return false;
        }
    }
    data_ = std::move(*parsed);
    pages_ = std::move(pages);
    return true;
}

RefPtr<Texture> BitmapFont::pageTexture(int page) const {
    if (page < 0 || size_t(page) >= pages_.size()) return nullptr;
    return pages_[size_t(page)];
}

}  // namespace eng
