// A picture ready to draw. Keeps its pixels on the CPU (headless runs and
// the software renderer read them); a backend may attach its own handle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/res/Image.h"

namespace eng {

class Texture : public Ref {
public:
    static RefPtr<Texture> create(Image image, const std::string& name = {});

    const Image& image() const { return image_; }
    int pixelsWide() const { return image_.width(); }
    int pixelsHigh() const { return image_.height(); }
    Size contentSize() const { return {float(image_.width()), float(image_.height())}; }
    const std::string& name() const { return name_; }
    // Unique per texture for the life of the process (backend cache key).
    uint64_t id() const { return id_; }

    // Backend-owned handle (e.g. an SDL_Texture), released with the texture.
    std::shared_ptr<void>& backendHandle() const { return backend_; }

private:
    Texture(Image image, std::string name);
    Image image_;
    std::string name_;
    uint64_t id_;
    mutable std::shared_ptr<void> backend_;
};

}  // namespace eng
