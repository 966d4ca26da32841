// How a set of glyphs looks: face size, the vertical fill, the dark outline
// and the drop shadow. Shared by the bitmap fonts and the atlas strips.
#pragma once

namespace fontgen {

// Straight RGB, each channel 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(unsigned v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

struct GlyphStyle {
    // Pixels per em of DejaVu Sans Bold.
    double size = 32;
    // Fill stops from the top of the digits down to the baseline.
    Rgb top, middle, bottom;
    Rgb outline;
    // Pixels the outline reaches outside the letter shapes.
    double outlineWidth = 2;
    // Pixels the shadow sits below the glyph.
    double shadowDrop = 2;
};

}  // namespace fontgen
