// CPU-side RGBA8 picture: what files decode to and what screenshots are.
// Required for: textures, fonts, screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace eng {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color4B fill = {0, 0, 0, 0});

    // Decodes PNG/JPG bytes; false (and an empty image) on anything else.
    bool loadFromMemory(const uint8_t* data, size_t size);
    // Reads through FileUtils' search paths; logs a missing file once.
    bool loadFromFile(const std::string& path);
    bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Row-major RGBA, top row first; straight (not premultiplied) alpha.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
