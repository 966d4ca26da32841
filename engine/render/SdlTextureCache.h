// The SDL copies of engine textures for one SDL renderer, made on first use
// from the texture's CPU image. Keyed by texture id (never reused), so a new
// texture at a dead one's address can never pick up a stale copy; a copy is
// freed at the next sweep after its texture dies. A software renderer's
// pictures are kept here as pixels, which its own copies read; the SDL
// texture is then made only for the draws SDL does.
// Required for: SdlRenderer.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/BoxBlit.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;

class SdlTextureCache {
public:
    // `smooth` picks linear filtering (accelerated renderers); `keepPixels`
    // keeps the pictures' pixels (software renderers).
    SdlTextureCache(SDL_Renderer* renderer, bool smooth, bool keepPixels)
        : renderer_(renderer), smooth_(smooth), keepPixels_(keepPixels) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when SDL cannot hold the picture (logged once per texture).
    SDL_Texture* get(const Texture& texture);
    // The picture's pixels (0xAARRGGBB, straight alpha) when they are kept.
    PictureView pixels(const Texture& texture);
    // Frees the copies whose engine texture is gone.
    void sweep();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        bool tried = false;  // SDL was asked for the texture
        std::vector<uint32_t> pixels;
        std::vector<RowInk> ink;
        int width = 0, height = 0;
        // Expires with the engine texture (its backend handle).
        std::weak_ptr<void> alive;
    };
    Entry& entry(const Texture& texture);
    void upload(const Texture& texture, Entry& e);

    SDL_Renderer* renderer_;
    bool smooth_;
    bool keepPixels_;
    std::unordered_map<uint64_t, Entry> entries_;
    // Consecutive draws mostly share a texture: skip the map lookup then.
    uint64_t lastId_ = 0;
    Entry* last_ = nullptr;
};

}  // namespace eng
