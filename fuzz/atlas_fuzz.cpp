// Feeds arbitrary bytes to the sprite-sheet description reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/res/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto atlas = eng::SpriteAtlas::parse(text)) {
        // Whatever is accepted must hold the reader's promises.
        for (const auto& frame : atlas->frames) {
            if (frame.rect.size.width < 1.f || frame.rect.size.height < 1.f) __builtin_trap();
            if (frame.rect.origin.x < 0.f || frame.rect.origin.y < 0.f) __builtin_trap();
        }
        if (atlas->texture.empty()) __builtin_trap();
    }
    return 0;
}
