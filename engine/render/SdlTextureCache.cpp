#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/Texture.h"

namespace eng {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries_)
        if (entry.sdl) SDL_DestroyTexture(entry.sdl);
}

SDL_Texture* SdlTextureCache::get(const Texture& texture) {
    if (texture.id() == lastId_) return last_;
    auto it = entries_.find(texture.id());
    if (it == entries_.end()) {
        std::shared_ptr<void>& handle = texture.backendHandle();
        if (!handle) handle = std::make_shared<char>(0);
        it = entries_.emplace(texture.id(), Entry{upload(texture), handle}).first;
    }
    lastId_ = texture.id();
    last_ = it->second.sdl;
    return last_;
}

SDL_Texture* SdlTextureCache::upload(const Texture& texture) {
    const Image& image = texture.image();
    int w = image.width(), h = image.height();
    // The software renderer blits fastest between matching formats, and
    // every backend takes ARGB8888, so pictures are converted once here.
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!sdl) {
        std::string name = texture.name().empty() ? "#" + std::to_string(texture.id()) : texture.name();
        log::missingAsset("texture " + name, SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> converted(size_t(w) * size_t(h) * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, image.pixels().data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                      converted.data(), w * 4);
    SDL_UpdateTexture(sdl, nullptr, converted.data(), w * 4);
    // SDL holds the picture now; a file's picture can be decoded again.
    texture.releaseDecodedPixels();
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return sdl;
}

void SdlTextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.alive.expired()) {
            ++it;
            continue;
        }
        if (it->first == lastId_) {
            lastId_ = 0;
            last_ = nullptr;
        }
        if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
        it = entries_.erase(it);
    }
}

}  // namespace eng
