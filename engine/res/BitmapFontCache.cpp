/*
 * Looks fonts up by their path as written and loads them on a miss, through a single instance
 * created on demand.
 */
#include "engine/res/BitmapFontCache.h"

#include <memory>

namespace eng {

namespace {
std::unique_ptr<BitmapFontCache>& instanceSlot() {
    static std::unique_ptr<BitmapFontCache> instance;
    return instance;
}
}  // namespace

BitmapFontCache& BitmapFontCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new BitmapFontCache());
    return *slot;
}

void BitmapFontCache::destroyInstance() { instanceSlot().reset(); }

RefPtr<BitmapFont> BitmapFontCache::getFont(const std::string& fntPath) {
    if (auto it = fonts_.find(fntPath); it != fonts_.end()) return it->second;
    RefPtr<BitmapFont> font = BitmapFont::create(fntPath);
    // The font can be asked without a null check because create() always returns an object, even
    // after a failed load.
    if (!font->empty()) fonts_.emplace(fntPath, font);
    return font;
}

}  // namespace eng
