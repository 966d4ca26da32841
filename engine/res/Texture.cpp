#include "engine/res/Texture.h"

#include <atomic>
#include <utility>

namespace eng {

namespace {
uint64_t nextTextureId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}
}  // namespace

RefPtr<Texture> Texture::create(Image image, const std::string& name) {
    if (image.empty()) return nullptr;
    return RefPtr<Texture>(new Texture(std::move(image), name));
}

Texture::Texture(Image image, std::string name)
    : image_(std::move(image)), name_(std::move(name)), id_(nextTextureId()) {}

}  // namespace eng
