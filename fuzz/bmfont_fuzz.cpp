// Feeds arbitrary bytes to the bitmap-font (.fnt) reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/res/BitmapFontData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto font = eng::BitmapFontData::parse(text)) {
        // Whatever is accepted must hold the reader's promises.
        if (font->pages.empty() || font->lineHeight < 1) __builtin_trap();
        for (const auto& [id, glyph] : font->glyphs) {
            if (id > 0x10FFFF || size_t(glyph.page) >= font->pages.size()) __builtin_trap();
            if (glyph.rect.size.width < 0.f || glyph.rect.size.height < 0.f) __builtin_trap();
        }
    }
    return 0;
}
