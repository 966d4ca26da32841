// The SDL copies of engine textures for one SDL renderer, made on first use
// from the texture's CPU image. Keyed by texture id (never reused), so a new
// texture at a dead one's address can never pick up a stale copy; a copy is
// freed at the next sweep after its texture dies.
// Required for: SdlRenderer.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;

class SdlTextureCache {
public:
    // `smooth` picks linear filtering (accelerated renderers).
    SdlTextureCache(SDL_Renderer* renderer, bool smooth) : renderer_(renderer), smooth_(smooth) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when SDL cannot hold the picture (logged once per texture).
    SDL_Texture* get(const Texture& texture);
    // Frees the copies whose engine texture is gone.
    void sweep();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        // Expires with the engine texture (its backend handle).
        std::weak_ptr<void> alive;
    };
    SDL_Texture* upload(const Texture& texture);

    SDL_Renderer* renderer_;
    bool smooth_;
    std::unordered_map<uint64_t, Entry> entries_;
    // Consecutive draws mostly share a texture: skip the map lookup then.
    uint64_t lastId_ = 0;
    SDL_Texture* last_ = nullptr;
};

}  // namespace eng
