// Keeps one texture per picture file so that every sprite showing the same
// file shares its pixels.
// Required for: sprites, atlases, bitmap fonts.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/res/Texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& getInstance();
    static void destroyInstance();

    // Loads the picture through the search paths, or returns the one already
    // loaded from the same file. Null when missing or undecodable (logged once).
    RefPtr<Texture> addImage(const std::string& path);
    // On: pictures are sized from their header and decoded only when their
    // pixels are first drawn (runs that never draw skip the decoding). A file
    // whose header is unreadable is still decoded at once.
    void setDeferredDecoding(bool on) { deferred_ = on; }
    bool deferredDecoding() const { return deferred_; }
    // The cached texture for that name, without loading; null if none.
    RefPtr<Texture> getTextureForKey(const std::string& path) const;

    // Drops textures nobody but the cache holds.
    void removeUnused();
    void removeAll();
    size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    // Keyed by resolved path: two names reaching the same file share it.
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    bool deferred_ = false;
};

}  // namespace eng
