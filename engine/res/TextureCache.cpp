/*
 * Maps resolved file paths to shared textures. addImage looks for a cached texture first, then
 * tries the deferred route if it is switched on, and finally falls back to full decoding.
 */
#include "engine/res/TextureCache.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/PictureSize.h"

namespace eng {

namespace {
std::unique_ptr<TextureCache>& instanceSlot() {
    static std::unique_ptr<TextureCache> instance;
    return instance;
}
RefPtr<Texture> loadDeferred(const std::string& path) {
    std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
    std::optional<PictureSize> size = pictureSizeOf(bytes.data(), bytes.size());
    // Covers a missing file as well as an unreadable header; the caller then takes the full
    // decoding route, which reports the failure.
    if (!size) return nullptr;
    return Texture::createDeferred(std::move(bytes), size->width, size->height, path);
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new TextureCache());
    return *slot;
}

// The deferred decoding setting goes too: a new instance starts with it off.
void TextureCache::destroyInstance() { instanceSlot().reset(); }

RefPtr<Texture> TextureCache::addImage(const std::string& path) {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    // A name that cannot be resolved gives an empty key, which must not count as a hit, or
    // unrelated names would share one texture.
    if (auto it = textures_.find(full); !full.empty() && it != textures_.end()) return it->second;
    RefPtr<Texture> texture = deferred_ ? loadDeferred(path) : nullptr;
    if (!texture) {
        Image image;
        if (!image.loadFromFile(path)) return nullptr;
        texture = Texture::create(std::move(image), path);
    }
    // Reached only on success, so a failed picture is tried again on the next call.
    textures_.emplace(std::move(full), texture);
    return texture;
}

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(FileUtils::getInstance().fullPathForFilename(path));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference; a texture held by a sprite frame has more and
    // stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAll() { textures_.clear(); }

}  // namespace eng
