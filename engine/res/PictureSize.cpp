#include "engine/res/PictureSize.h"

#include <array>
#include <cstring>

namespace eng {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
int bigEndian16(const uint8_t* p) { return int(p[0]) << 8 | int(p[1]); }

std::optional<PictureSize> positive(uint32_t width, uint32_t height) {
    constexpr uint32_t kLargest = 1u << 30;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return PictureSize{int(width), int(height)};
}

// Signature, then the first chunk, which must be IHDR: width and height.
std::optional<PictureSize> pngSize(const uint8_t* data, size_t size) {
    constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    return positive(bigEndian32(data + 16), bigEndian32(data + 20));
}

// A start-of-frame marker (C0..CF except the DHT, JPG and DAC markers)
// holds the height and width.
bool isFrameStart(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> jpgSize(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return std::nullopt;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        const int length = bigEndian16(data + at + 2);
        if (length < 2) return std::nullopt;
        if (isFrameStart(marker)) {
            if (at + 9 > size) return std::nullopt;
            return positive(uint32_t(bigEndian16(data + at + 7)), uint32_t(bigEndian16(data + at + 5)));
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan data or end before a frame
        at += 2 + size_t(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSizeOf(const uint8_t* data, size_t size) {
    if (!data) return std::nullopt;
    if (auto png = pngSize(data, size)) return png;
    return jpgSize(data, size);
}

}  // namespace eng
