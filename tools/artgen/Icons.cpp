// The application icon in every size, the game logo and the studio splash.
#include <cmath>
#include <string>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void appIcon(cairo_t* cr, double w, double h) {
    const double r = w * 0.2;
    roundRect(cr, w * 0.02, h * 0.02, w * 0.96, h * 0.96, r);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Icons narrower than 100 pixels ask for fewer stars, as dots would clutter them. At 64 pixels
    // 64 * 64 / 2500 * 0.3 is 0.49, which truncates to no stars, so nightSky adds just its one
    // larger sparkle.
    nightSky(cr, w, h, seedOf("icon"), w < 100 ? 0.3 : 1);
    cairo_restore(cr);
    cairo_set_line_width(cr, std::max(1.5, w * 0.03));
    setColor(cr, palette::kGold);
    cairo_stroke(cr);
    glow(cr, w * 0.5, h * 0.55, w * 0.45, hex(0xb06cff, 0.55));
    glossySphere(cr, w * 0.5, h * 0.55, w * 0.3, kindColor(4));
    emblem(cr, 3, w * 0.5, h * 0.56, w * 0.12, {1, 1, 1, 0.5});
    glossySphere(cr, w * 0.26, h * 0.3, w * 0.12, kindColor(0));
    glossySphere(cr, w * 0.76, h * 0.28, w * 0.09, kindColor(3));
    sparkle(cr, w * 0.78, h * 0.72, w * 0.08, {1, 1, 0.85, 1});
}

void logo(cairo_t* cr, double w, double h) {
    // An oval glow that fades out inside the picture: a round one as wide as
    // the logo would be cut off flat at its top and bottom edges.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, h / w);
    glow(cr, 0, 0, w * 0.5, hex(0x9a6aff, 0.35));
    cairo_restore(cr);
    // A gentle arch of the five colours, all of it above the lettering.
    for (int i = 0; i < 5; ++i) {
        const double t = (i - 2) / 2.0;
        glossySphere(cr, w * (0.5 + 0.26 * t), h * (0.12 + 0.06 * t * t), h * 0.085, kindColor(i));
    }
    outlinedText(cr, "Orbglimmers", w / 2, h * 0.5, h * 0.42, w * 0.92, palette::kGold, hex(0x2a0a4a),
                 toolkit::Face::Display);
    outlinedText(cr, "a bubble-magic adventure", w / 2, h * 0.84, h * 0.1, w * 0.7, hex(0xd8e8ff),
                 hex(0x2a0a4a));
    sparkle(cr, w * 0.06, h * 0.2, h * 0.08, {1, 1, 1, 1});
    sparkle(cr, w * 0.92, h * 0.62, h * 0.06, {1, 1, 1, 1});
}

void splash(cairo_t* cr, double w, double h) {
    // An opaque base comes first because the splash is registered as a .jpg, which cannot carry
    // transparency.
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.1);
    cairo_paint(cr);
    glow(cr, w / 2, h * 0.45, w * 0.7, hex(0x4a3ab0, 0.4));
    glossySphere(cr, w / 2, h * 0.42, w * 0.14, hex(0x5a8cff));
    sparkle(cr, w * 0.58, h * 0.37, w * 0.05, {1, 1, 1, 1});
    outlinedText(cr, "VIDERU", w / 2, h * 0.56, w * 0.12, w * 0.8, hex(0xe8f0ff), hex(0x10103a));
    outlinedText(cr, "games", w / 2, h * 0.62, w * 0.05, w * 0.5, hex(0x9ab0ff), hex(0x10103a));
}

}  // namespace

void addIcons(Catalog& c) {
    // Each icon is square, which lets appIcon take its radii from w alone without distorting
    // anything.
    for (int size : {48, 64, 128, 256, 512})
        c.file("icons/" + std::to_string(size) + "/orbglimmers.png", size, size, appIcon);
    c.file("newres/logo.png", 520, 260, logo);
    c.file("videruLogo.jpg", 720, 1280, splash);
}

}  // namespace art
