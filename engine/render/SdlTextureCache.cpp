/*
 * Keeps one entry per engine texture id, holding its ARGB words, its SDL texture or both. Both
 * lookups go through entry(), which makes the record on first sight; get() then asks SDL for a
 * texture once, while pixels() returns a view into the entry's own vectors. When pixels are kept,
 * the conversion happens as the entry is made; otherwise upload() converts into a temporary
 * buffer. sweep() removes the entries of dead textures and resets the last-used shortcut that
 * entry() relies on.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/res/Texture.h"

namespace eng {

namespace {

// The software renderer blits fastest between matching formats, and every
// backend takes ARGB8888, so pictures are converted once.
std::vector<uint32_t> argbPixels(const Image& image) {
    std::vector<uint32_t> words(size_t(image.width()) * size_t(image.height()));
    if (!words.empty())
        SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                          image.width() * 4, SDL_PIXELFORMAT_ARGB8888, words.data(), image.width() * 4);
    return words;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries_)
        if (entry.sdl) SDL_DestroyTexture(entry.sdl);
}

SdlTextureCache::Entry& SdlTextureCache::entry(const Texture& texture) {
    // The pointer survives growth of the map, because unordered_map never moves its elements; only
    // erasing that entry ends it. Id 0 means no last entry, so a texture must not use it.
    if (texture.id() == lastId_) return *last_;
    auto it = entries_.find(texture.id());
    if (it == entries_.end()) {
        std::shared_ptr<void>& handle = texture.backendHandle();
        // What the handle holds doesn't matter, only its lifetime: the texture owns it and the
        // entry watches it weakly, so the cache never keeps a texture alive.
        if (!handle) handle = std::make_shared<char>(0);
        Entry e;
        e.alive = handle;
        if (keepPixels_) {
            const Image& image = texture.image();
            e.width = image.width();
            e.height = image.height();
            e.pixels = argbPixels(image);
            e.ink = rowInk({e.pixels.data(), e.width, e.height, e.width});
            // Held here now; a file's picture can be decoded again.
            texture.releaseDecodedPixels();
        }
        it = entries_.emplace(texture.id(), std::move(e)).first;
    }
    lastId_ = texture.id();
    last_ = &it->second;
    return *last_;
}

SDL_Texture* SdlTextureCache::get(const Texture& texture) {
    Entry& e = entry(texture);
    if (!e.tried) upload(texture, e);
    return e.sdl;
}

PictureView SdlTextureCache::pixels(const Texture& texture) {
    Entry& e = entry(texture);
    if (!keepPixels_) return {};
    return {e.pixels.data(), e.width, e.height, e.width, e.ink.data()};
}

void SdlTextureCache::upload(const Texture& texture, Entry& e) {
    // Set before the attempt, so a refused picture is neither converted nor logged again at each
    // draw.
    e.tried = true;
    std::vector<uint32_t> converted;
    if (!keepPixels_) {
        const Image& image = texture.image();
        e.width = image.width();
        e.height = image.height();
        converted = argbPixels(image);
    }
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.width, e.height);
    if (!sdl) {
        std::string name = texture.name().empty() ? "#" + std::to_string(texture.id()) : texture.name();
        log::missingAsset("texture " + name, SDL_GetError());
        return;
    }
    SDL_UpdateTexture(sdl, nullptr, keepPixels_ ? e.pixels.data() : converted.data(), e.width * 4);
    // SDL holds the picture now; a file's picture can be decoded again.
    if (!keepPixels_) texture.releaseDecodedPixels();
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    e.sdl = sdl;
}

void SdlTextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.alive.expired()) {
            ++it;
            continue;
        }
        // The erase below destroys the entry last_ points at, so the shortcut must be dropped
        // first.
        if (it->first == lastId_) {
            lastId_ = 0;
            last_ = nullptr;
        }
        if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
        it = entries_.erase(it);
    }
}

}  // namespace eng
