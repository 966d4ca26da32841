// The gallery's contact sheet: every picture's name stays under its own
// thumbnail, however long the name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/res/Image.h"
#include "support/ScratchFolder.h"

namespace {

const std::string kSheetProgram = std::string(OG_BUILD_DIR) + "/tools/gallery/og_gallery_sheet";

// The sheet's grid: a gap, then columns of a thumbnail's width and a gap.
constexpr int kGap = 8, kThumbW = 216, kThumbH = 384, kLabel = 26;

bool inked(eng::Color4B c) { return c.r > 80 || c.g > 80 || c.b > 80; }

TEST(GallerySheetTest, NamesStayUnderTheirOwnThumbnails) {
    // A short name, and one far wider than a thumbnail at the normal size.
    for (const char* name : {"30_won", "29_game_over_out_of_shots_and_more_words"}) {
        ogtest::ScratchFolder folder("gallery-sheet");
        const std::string picture = (folder.path() / (std::string(name) + ".png")).string();
        ASSERT_TRUE(eng::Image(72, 128, {40, 90, 160, 255}).savePng(picture)) << name;
        const std::string sheet = (folder.path() / "contact.png").string();
        ASSERT_EQ(std::system((kSheetProgram + " " + sheet + " " + picture + " " + picture).c_str()), 0)
            << name;
        eng::Image page;
        ASSERT_TRUE(page.loadFromFile(sheet)) << name;

        int ink = 0;
        for (int y = kGap + kThumbH; y < kGap + kThumbH + kLabel; ++y) {
            for (int x = kGap; x < kGap + kThumbW; ++x) ink += inked(page.pixel(x, y));
            for (int x = kGap + kThumbW; x < 2 * kGap + kThumbW; ++x)
                EXPECT_FALSE(inked(page.pixel(x, y))) << name << " runs into the gap at " << x << ", " << y;
        }
        EXPECT_GT(ink, 0) << name << ": the name is written";
    }
}

}  // namespace
