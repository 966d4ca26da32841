#include "tools/fontgen/Catalog.h"

namespace fontgen {

namespace {

// Number labels: scores, counters, times ("%02d:%02d"), combo marks ("x3").
const char* const kDigits = " %+-./0123456789:Xx";

std::string printableAscii() {
    std::string s;
    for (char c = 32; c < 127; ++c) s += c;
    return s;
}

// Outline and shadow grow with the face so small and large fonts share a look.
GlyphStyle look(double size, Rgb top, Rgb middle, Rgb bottom, Rgb outline) {
    return {size, top, middle, bottom, outline, size * 0.085, size * 0.06};
}

}  // namespace

const std::vector<FontRecipe>& fonts() {
    static const std::vector<FontRecipe> all = {
        // Pop and pot scores: white, and gold for long combos. Text too, for banners.
        {"win_label.fnt", printableAscii(),
         look(48, hex(0xffffff), hex(0xf2f6ff), hex(0xb9c8e8), hex(0x1b2550))},
        {"Golden_label.fnt", printableAscii(),
         look(48, hex(0xfffbd0), hex(0xffd43a), hex(0xe08600), hex(0x4a2200))},
        // Combo badge: the count and the points beside it.
        {"CombEffect/lj_comb.fnt", kDigits,
         look(40, hex(0xffffb0), hex(0xffc21a), hex(0xff5a00), hex(0x561000))},
        {"CombEffect/lj_score.fnt", kDigits,
         look(32, hex(0xfff0ff), hex(0xff7ae0), hex(0xc0209e), hex(0x3a0032))},
        // Shots left: blue normally, red for the last five; the same metrics so a swap keeps its place.
        {"Layout/Res_Shared/Bule_ballNum.fnt", kDigits,
         look(40, hex(0xe8f8ff), hex(0x4ab4ff), hex(0x1450c8), hex(0x08193f))},
        {"Layout/Res_Shared/shootRed.fnt", kDigits,
         look(40, hex(0xffe4dc), hex(0xff4a3a), hex(0xb00e0a), hex(0x3c0000))},
        {"Map/showMapLevel.fnt", kDigits,
         look(32, hex(0xffffff), hex(0xfff4d6), hex(0xf0c878), hex(0x5a3414))},
        {"UI_Layout/UI/showMagicTime.fnt", kDigits,
         look(26, hex(0xffffff), hex(0xeadcff), hex(0xb07cff), hex(0x2a0f4d))},
        {"newres/showOrbglimmers.fnt", printableAscii(),
         look(44, hex(0xffffff), hex(0xffe680), hex(0xf5a000), hex(0x472000))},
    };
    return all;
}

const std::vector<StripRecipe>& strips() {
    // "0123456789:" from start character '0': ':' follows '9' in ASCII, so "%d:%d" works.
    static const std::vector<StripRecipe> all = {
        {"fonts/atlas_digits_gold.png", "0123456789:", 32, 44,
         look(40, hex(0xfffbd0), hex(0xffd43a), hex(0xe08600), hex(0x4a2200))},
        {"fonts/atlas_digits_white.png", "0123456789:", 32, 44,
         look(40, hex(0xffffff), hex(0xf2f6ff), hex(0xb9c8e8), hex(0x1b2550))},
        {"fonts/atlas_digits_blue.png", "0123456789:", 32, 44,
         look(40, hex(0xe8f8ff), hex(0x4ab4ff), hex(0x1450c8), hex(0x08193f))},
        {"fonts/atlas_digits_red.png", "0123456789:", 32, 44,
         look(40, hex(0xffe4dc), hex(0xff4a3a), hex(0xb00e0a), hex(0x3c0000))},
    };
    return all;
}

std::string pagePath(const std::string& fntPath) {
    std::string stem = fntPath.substr(0, fntPath.size() - (fntPath.ends_with(".fnt") ? 4 : 0));
    return stem + "_0.png";
}

}  // namespace fontgen
