/*
 * Renders short texts and judges the resulting pixels, since exact glyph shapes are not something
 * to compare against. Ink is found through the alpha channel, and line counts are inferred from
 * image heights relative to a single line. The rasterizer is used through static calls and keeps a
 * cache between them, so the test class clears it after each test.
 */
#include "engine/res/TextRasterizer.h"

#include <algorithm>

#include "ResTestDir.h"

namespace {

using eng::Color4B;
using eng::Image;
using eng::TextAlignment;
using eng::TextRasterizer;

uint8_t maxAlpha(const Image& img) {
    uint8_t best = 0;
    // Starts at 3 and steps by 4 to visit just the alpha byte of each RGBA pixel. An empty image
    // gives 0, the same as a fully clear one.
    for (size_t i = 3; i < img.pixels().size(); i += 4) best = std::max(best, img.pixels()[i]);
    return best;
}

class TextRasterizerTest : public ogtest::ResTest {
protected:
    void TearDown() override {
        // The cache is static and would otherwise carry over into the next test.
        TextRasterizer::clearCache();
        ResTest::TearDown();
    }
};

TEST_F(TextRasterizerTest, MissingFontFallsBackToTheDefaultOne) {
    Image img = TextRasterizer::render("Orbglimmers", "fonts/none.ttf", 24, {255, 200, 0, 255});
    ASSERT_FALSE(img.empty());
    EXPECT_GT(img.width(), img.height());
    EXPECT_EQ(maxAlpha(img), 255);
    int wrongInk = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            Color4B p = img.pixel(x, y);
            // Soft glyph edges may lower only the alpha, so every pixel with any ink must hold the
            // exact text colour. Fully clear pixels are left out, as their colour is never seen.
            if (p.a > 0 && !(p.r == 255 && p.g == 200 && p.b == 0)) ++wrongInk;
        }
    }
    EXPECT_EQ(wrongInk, 0);
    TextRasterizer::render("again", "fonts/none.ttf", 24, {255, 255, 255, 255});
    // Both renders ask for the same missing font, yet it is recorded once.
    EXPECT_EQ(eng::log::missingAssetCount(), 1u);
}

TEST_F(TextRasterizerTest, GivesNothingForEmptyTextOrSize) {
    // NAN needs its own case because a check for "size <= 0" is false for it.
    const float sizes[] = {0.f, -5.f, NAN};
    for (float size : sizes) EXPECT_TRUE(TextRasterizer::render("abc", "", size, {}).empty()) << size;
    EXPECT_TRUE(TextRasterizer::render("", TextRasterizer::kDefaultFontPath, 20, {}).empty());
}

TEST_F(TextRasterizerTest, WrapsAtMaxWidthAndAtNewlines) {
    const std::string text = "one two three four five";
    Image line = TextRasterizer::render(text, TextRasterizer::kDefaultFontPath, 20, {});
    Image wrapped = TextRasterizer::render(text, TextRasterizer::kDefaultFontPath, 20, {}, 80);
    Image split = TextRasterizer::render("one\ntwo", TextRasterizer::kDefaultFontPath, 20, {});
    ASSERT_FALSE(line.empty() || wrapped.empty() || split.empty());
    EXPECT_LE(wrapped.width(), 80);
    // A width of 80 must break the five words into at least three lines, and the longest of them
    // must still fit.
    EXPECT_GE(wrapped.height(), 3 * line.height());
    EXPECT_GE(split.height(), 2 * line.height());
}

TEST_F(TextRasterizerTest, AlignmentMovesShortLines) {
    // Ink column of the short second line, left- versus right-aligned.
    auto firstInkInLastRows = [](const Image& img) {
        // Scans column by column from the left, in the lower half of the rows, where the second
        // line lies. It gives -1 if there is no ink, which would make the comparison below fail
        // for the right-aligned image.
        for (int x = 0; x < img.width(); ++x) {
            for (int y = img.height() / 2; y < img.height(); ++y) {
                if (img.pixel(x, y).a > 0) return x;
            }
        }
        return -1;
    };
    const std::string text = "a long first line\nab";
    Image left =
        TextRasterizer::render(text, TextRasterizer::kDefaultFontPath, 20, {}, 0, TextAlignment::Left);
    Image right =
        TextRasterizer::render(text, TextRasterizer::kDefaultFontPath, 20, {}, 0, TextAlignment::Right);
    // Column numbers can be compared only if both images are equally wide.
    ASSERT_EQ(left.width(), right.width());
    EXPECT_GT(firstInkInLastRows(right), firstInkInLastRows(left) + left.width() / 2);
}

TEST_F(TextRasterizerTest, ColourAlphaScalesCoverage) {
    Image half = TextRasterizer::render("W", TextRasterizer::kDefaultFontPath, 30, {255, 255, 255, 128});
    // Pixels wholly inside a stroke have full coverage, so the highest alpha equals the colour's
    // own 128.
    EXPECT_EQ(maxAlpha(half), 128);
    EXPECT_EQ(maxAlpha(TextRasterizer::render("W", TextRasterizer::kDefaultFontPath, 30, {0, 0, 0, 0})), 0);
}

}  // namespace
