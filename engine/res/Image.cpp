/*
 * Keeps a picture as RGBA bytes, four per pixel, with no padding between rows, and uses SDL_image
 * to decode PNG or JPG and to write PNG. loadFromFile fetches the bytes and leaves decoding to
 * loadFromMemory, which resets the image first, so a failed load leaves it empty rather than
 * showing the earlier picture.
 */
#include "engine/res/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"

namespace eng {

namespace {

void initDecoders() {
    // The static's initialiser runs on the first call only, so every load and save can call this.
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

// SDL_image also reads BMP, GIF and friends; the game ships PNG and JPG
// only, so anything else is treated as bad data.
bool isPngOrJpg(SDL_RWops* rw) { return IMG_isPNG(rw) || IMG_isJPG(rw); }

}  // namespace

Image::Image(int width, int height, Color4B fill) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

bool Image::loadFromMemory(const uint8_t* data, size_t size) {
    *this = Image();
    // SDL takes the size as an int, so a larger buffer is refused before the cast below.
    if (!data || size == 0 || size > size_t(INT32_MAX)) return false;
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    // The format checks put the read position back, so decoding starts at the first byte. The 0
    // leaves rw open, which makes the close below the only one, for refused data too.
    SDL_Surface* decoded = isPngOrJpg(rw) ? IMG_Load_RW(rw, 0) : nullptr;
    SDL_RWclose(rw);
    if (!decoded) return false;
    // Whatever layout the decoder chose, RGBA32 gives bytes in the order r, g, b, a on any byte
    // order of the machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return false;
    if (rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0) {
        width_ = rgba->w;
        height_ = rgba->h;
        size_t rowBytes = size_t(width_) * 4;
        pixels_.resize(rowBytes * size_t(height_));
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        // A surface's pitch may be larger than width * 4, so rows are copied one at a time,
        // dropping the padding.
        for (int y = 0; y < height_; ++y) {
            std::memcpy(pixels_.data() + rowBytes * size_t(y), src + size_t(rgba->pitch) * size_t(y),
                        rowBytes);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return !empty();
}

bool Image::loadFromFile(const std::string& path) {
    std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
    if (bytes.empty()) {
        *this = Image();
        return false;
    }
    if (!loadFromMemory(bytes.data(), bytes.size())) {
        log::brokenAsset(path, "not a PNG/JPG image");
        return false;
    }
    return true;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    initDecoders();
    // SDL only reads through the pointer here, whatever the signature says.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    // The surface only borrowed pixels_, so freeing it leaves the image's bytes alone.
    SDL_FreeSurface(surface);
    if (!ok) log::warn("cannot write %s: %s", path.c_str(), IMG_GetError());
    return ok;
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // For example, in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = pixels_.data() + (size_t(y) * size_t(width_) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.data() + (size_t(y) * size_t(width_) + size_t(x)) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace eng
