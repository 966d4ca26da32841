// Three-eyed monsters: one on screen counts the shots and every third one
// calls three bubbles onto the board, shown a moment later; one off screen
// does not count.
#include <set>

#include "play/specials/SpecialsFixture.h"
#include "src/play/specials/ThreeEyeMonsters.h"

namespace {

size_t bubbles(const GameScene& play) {
    return size_t(std::count_if(play.board().map.begin(), play.board().map.end(),
                                [](const auto& e) { return e.second->kind != BubbleNum::Ceiling; }));
}

}  // namespace

using ThreeEyeTest = SpecialsTest;

TEST_F(ThreeEyeTest, OnScreenItSpawnsEveryThirdShotOffScreenItWaits) {
    GameScene& play = ready(312);
    eng::RefPtr<Bubble> seen(at(play, 1, 11));
    eng::RefPtr<Bubble> hidden(at(play, 9, 1));
    ASSERT_EQ(seen->kind, BubbleNum::ThreeEye);
    EXPECT_TRUE(seen->threeEyeOnScreen);
    EXPECT_FALSE(hidden->threeEyeOnScreen);
    const size_t before = bubbles(play);
    std::set<CellKey> taken;
    for (const auto& [key, b] : play.board().map) taken.insert(key);
    // No three of a colour meet, so nothing pops.
    const int colours[] = {BubbleNum::Yellow, BubbleNum::Violet, BubbleNum::Violet};
    for (int shot = 0; shot < 3; ++shot) {
        shoot(play, colours[shot]);
        ASSERT_TRUE(settle(play));
        EXPECT_EQ(hidden->threeEyeCount, 0);
        EXPECT_EQ(seen->threeEyeCount, (shot + 1) % ThreeEyeMonsters::kWatchedShots);
        ASSERT_GE(framesUntilInput(play, 200), 0);
    }
    EXPECT_EQ(bubbles(play), before + 3 + size_t(ThreeEyeMonsters::kSpawnEach));
    // Each new one took a free cell inside the board, none beside the ceiling.
    for (const auto& [key, b] : play.board().map) {
        if (taken.contains(key) || b->kind == BubbleNum::Ceiling) continue;
        EXPECT_FALSE(CCCalculate::Check_is_outWorld(key.toCell()));
        EXPECT_FALSE(play.m_check_besideTarget(key.toCell())) << key.col << "," << key.row;
    }
    // Hidden at first, each new bubble shows half a second on.
    const auto hiddenNow = std::count_if(play.board().map.begin(), play.board().map.end(), [](const auto& e) {
        return e.second->kind != BubbleNum::Ceiling && !e.second->isVisible();
    });
    EXPECT_EQ(size_t(hiddenNow), size_t(ThreeEyeMonsters::kSpawnEach));
    frames(25);
    for (const auto& [key, b] : play.board().map)
        EXPECT_TRUE(b->isVisible() || b->kind == BubbleNum::Ceiling) << key.col << "," << key.row;
}
