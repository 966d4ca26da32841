// Play HUD words: the combo badge and its score tag, and the praise words of
// the combo sheet.
#include <string>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

// Back to front: a halo, the word, then two sparkles in opposite corners that overlap it. The text
// gets w - 12 as its width limit, so a 190 pixel badge offers its word 178.
void wordBadge(cairo_t* cr, double w, double h, const std::string& text, const Rgba& fill) {
    glow(cr, w / 2, h / 2, w * 0.45, fill.withAlpha(0.3));
    outlinedText(cr, text, w / 2, h / 2, h * 0.62, w - 12, fill);
    sparkle(cr, w * 0.1, h * 0.22, h * 0.16, {1, 1, 1, 0.95});
    sparkle(cr, w * 0.9, h * 0.78, h * 0.12, {1, 1, 1, 0.9});
}

}  // namespace

void addHud(Catalog& c) {
    // One drawing is registered under both names at the same size, so the two pictures stay alike
    // when the badge is edited.
    const Draw combo = [](cairo_t* cr, double w, double h) { wordBadge(cr, w, h, "COMBO", hex(0xffd23a)); };
    c.frameAndFile("lj_lianxiao.png", 190, 70, combo);
    c.file("newres/lj_lianxiao.png", 190, 70, combo);
    const Draw score = [](cairo_t* cr, double w, double h) { wordBadge(cr, w, h, "PTS", hex(0x8ef0ff)); };
    c.frameAndFile("lj_score.png", 100, 60, score);
    c.file("newres/lj_score.png", 100, 60, score);

    // The praise words shown over big combos, one frame each.
    const struct {
        const char* frame;
        const char* text;
        uint32_t colour;
    } words[] = {{"good.png", "GOOD!", 0x8cf06a},
                 {"great.png", "GREAT!", 0x6ad0ff},
                 {"excellent.png", "EXCELLENT!", 0xffd23a},
                 {"amazing.png", "AMAZING!", 0xff8af0},
                 {"unbelievable.png", "UNBELIEVABLE!", 0xff7a4a}};
    c.sheet("combword/combwords.plist");
    for (const auto& wd : words) {
        // The lambda takes its own copies of the text and colour. Capturing wd by reference would
        // tie the drawing to a loop variable and a local table that end with this function.
        std::string text = wd.text;
        Rgba col = hex(wd.colour);
        c.frame("combword/combwords.plist", wd.frame, 360, 96,
                [text, col](cairo_t* cr, double w, double h) { wordBadge(cr, w, h, text, col); });
    }
}

}  // namespace art
