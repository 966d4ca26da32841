// The Fire and Magic balls fired on the play screen: the Fire ball burns a
// way to the ceiling without landing and costs no level shot; the Magic
// ball clears the row it strikes, or row 0 against the ceiling; a kind
// change to Fire gives the Fire ball's lives and speed.
#include <gtest/gtest.h>

#include "play/items/ItemsFixture.h"
#include "src/play/board/Bubble.h"

namespace {

constexpr int kFire = 1;
constexpr int kMagic = 2;

class FireAndMagicTest : public ItemsTest {};

TEST_F(FireAndMagicTest, AFireBallBurnsThroughEveryRowAndNeverLands) {
    give(kFire, 1);
    GameScene& play = open(kFullRows);
    const int levelShots = play.launcher().shotCount;
    std::vector<int> before;
    for (int row = 0; row < 8; ++row) before.push_back(bubblesInRow(play, row));

    play.Use_item_ball(BubbleNum::Fire);
    frames(20);
    play.gamelayer_shoot(eng::Vec2{0.f, 1.f});
    ASSERT_TRUE(settle(play));

    for (int row = 0; row < 8; ++row) {
        EXPECT_LT(bubblesInRow(play, row), before[size_t(row)]) << "row " << row;
        EXPECT_GT(bubblesInRow(play, row), 0) << "row " << row;
    }
    for (const auto& [key, b] : play.board().map) EXPECT_NE(b->kind, BubbleNum::Fire);
    EXPECT_EQ(play.launcher().shotCount, levelShots);
    EXPECT_EQ(ItemStock::stock(kFire), 0);
}

TEST_F(FireAndMagicTest, AMagicBallClearsTheLowestRowItStrikes) {
    give(kMagic, 1);
    GameScene& play = open(kFullRows);
    const int rowSix = bubblesInRow(play, 6);
    play.Use_item_ball(BubbleNum::Magic);
    frames(20);
    play.gamelayer_shoot(eng::Vec2{0.f, 1.f});
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(bubblesInRow(play, 7), 0);
    EXPECT_EQ(bubblesInRow(play, 6), rowSix);
}

TEST_F(FireAndMagicTest, AMagicBallAgainstTheCeilingClearsRowZero) {
    give(kMagic, 1);
    GameScene& play = open(kLeftOfRowZero);
    ASSERT_EQ(bubblesInRow(play, 0), 3);
    play.Use_item_ball(BubbleNum::Magic);
    frames(20);
    play.gamelayer_shoot(eng::Vec2{0.f, 1.f});
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(bubblesInRow(play, 0), 0);
}

TEST_F(FireAndMagicTest, AKindChangeGivesEachKindItsLivesAndSpeed) {
    GameScene& play = open(kFullRows);
    Bubble& b = *play.launcher().queue.front();
    struct Case {
        int kind;
        int lives;
        int steps;  // one-pixel steps a frame on the 720-pixel screen
    };
    for (const Case& c :
         {Case{BubbleNum::Fire, 2, 30}, Case{BubbleNum::Rainbow, 1, 41}, Case{BubbleNum::Fire, 2, 30},
          Case{BubbleNum::Magic, 1, 41}, Case{BubbleNum::Blue, 1, 41}}) {
        b.change_type(c.kind);
        EXPECT_EQ(b.lives, c.lives) << c.kind;
        EXPECT_EQ(b.steps, c.steps) << c.kind;
    }
}

}  // namespace
