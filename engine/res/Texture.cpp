/*
 * Builds textures of two kinds: one holds decoded pixels from the start, the other holds file
 * bytes that image() decodes when asked. An empty undecoded_ marks the first kind, and also a
 * deferred texture whose decoding failed.
 */
#include "engine/res/Texture.h"

#include <atomic>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {
uint64_t nextTextureId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}
}  // namespace

RefPtr<Texture> Texture::create(Image image, const std::string& name) {
    if (image.empty()) return nullptr;
    // Read first, because the move may empty the image before the size arguments are evaluated.
    const int width = image.width(), height = image.height();
    return RefPtr<Texture>(new Texture(std::move(image), {}, width, height, name));
}

RefPtr<Texture> Texture::createDeferred(std::vector<uint8_t> bytes, int width, int height,
                                        const std::string& name) {
    if (bytes.empty() || width <= 0 || height <= 0) return nullptr;
    return RefPtr<Texture>(new Texture(Image(), std::move(bytes), width, height, name));
}

Texture::Texture(Image image, std::vector<uint8_t> bytes, int width, int height, std::string name)
    : image_(std::move(image)),
      undecoded_(std::move(bytes)),
      width_(width),
      height_(height),
      name_(std::move(name)),
      id_(nextTextureId()) {}

const Image& Texture::image() const {
    if (undecoded_.empty() || !image_.empty()) return image_;
    const bool decoded = image_.loadFromMemory(undecoded_.data(), undecoded_.size());
    // The decoded size must match the one given at creation. Dropping the bytes too makes later
    // calls return the empty image at the first test, without another attempt or log line.
    if (!decoded || image_.width() != width_ || image_.height() != height_) {
        image_ = Image();
        undecoded_ = {};
        log::brokenAsset(name_, "not a PNG/JPG image");
    }
    return image_;
}

void Texture::releaseDecodedPixels() const {
    if (!undecoded_.empty()) image_ = Image();
}

}  // namespace eng
