// The pixel size of a PNG or JPG file read from its header alone, so that a
// picture can be sized (sprites, atlases, layouts) long before, or without
// ever, decoding its pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace eng {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Nothing when the bytes are not a PNG or baseline/progressive JPG header
// with a positive size.
std::optional<PictureSize> pictureSizeOf(const uint8_t* data, size_t size);

}  // namespace eng
