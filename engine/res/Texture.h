// A picture ready to draw. Keeps its pixels on the CPU (headless runs and
// the software renderer read them); a backend may attach its own handle.
// A deferred texture knows its size from the file header and decodes the
// file's bytes only when its pixels are asked for; it keeps those bytes, so
// a backend that holds its own copy can let the decoded pixels go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/res/Image.h"

namespace eng {

class Texture : public Ref {
public:
    static RefPtr<Texture> create(Image image, const std::string& name = {});
    // `bytes` are a PNG/JPG file whose header says `width` x `height`.
    static RefPtr<Texture> createDeferred(std::vector<uint8_t> bytes, int width, int height,
                                          const std::string& name = {});

    // Decodes a deferred texture on first use; a file that then fails to
    // decode gives an empty image (logged once).
    const Image& image() const;
    // A deferred texture forgets its decoded pixels (they decode again when
    // asked for); any other keeps them, having nothing to decode them from.
    void releaseDecodedPixels() const;
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {float(width_), float(height_)}; }
    const std::string& name() const { return name_; }
    // Unique per texture for the life of the process (backend cache key).
    uint64_t id() const { return id_; }

    // Backend-owned handle (e.g. an SDL_Texture), released with the texture.
    std::shared_ptr<void>& backendHandle() const { return backend_; }

private:
    Texture(Image image, std::vector<uint8_t> bytes, int width, int height, std::string name);
    mutable Image image_;
    mutable std::vector<uint8_t> undecoded_;
    int width_;
    int height_;
    std::string name_;
    uint64_t id_;
    mutable std::shared_ptr<void> backend_;
};

}  // namespace eng
