// The introductions on levels 2, 5, 8, 10, 15 and 25: on a fresh store each
// plays once, stores its flag and puts its item to use; a second start of
// the level goes straight to play.
#include <gtest/gtest.h>

#include <functional>

#include "play/items/ItemsFixture.h"
#include "src/play/items/ItemIntro.h"

namespace {

struct IntroCase {
    const char* name;
    int level;
    int frontKind;     // the launcher's front after the introduction (-1: a colour)
    int boosterIndex;  // the start booster it grants (-1: none)
    // Frames from the introduction to the start boosters: 2.5 s for the
    // lava picture (and the frame its actions start on), -1 not checked.
    int showFrames;
    std::function<bool()> stored;
};

BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }

const IntroCase kCases[] = {
    {"RainbowOnLevel2", 2, BubbleNum::Rainbow, -1, -1, [] { return dc().isWinLockRain(); }},
    {"FireOnLevel5", 5, BubbleNum::Fire, -1, -1, [] { return dc().isWinLockFire(); }},
    {"MagicOnLevel8", 8, BubbleNum::Magic, -1, -1, [] { return dc().isWinLockMagic(); }},
    {"TenBallOnLevel10", 10, -1, 0, 0, [] { return dc().isLockAdd(); }},
    {"LavaOnLevel15", 15, -1, 1, 101, [] { return dc().isLockLava(); }},
    {"SpriteOnLevel25", 25, -1, 2, 0, [] { return dc().isLockSprite(); }},
};

class IntroductionTest : public ItemsTest, public ::testing::WithParamInterface<IntroCase> {
protected:
    // Whether the level's opening ran its introduction before input came;
    // the level replaces any play screen running.
    bool introduced(GameScene*& play, int level) {
        bool shown = false;
        GameScene::setStepObserver([&](const char* name) {
            const uint64_t now = eng::Director::getInstance().getTotalFrames();
            if (std::string(name) == "Item_unlock_presentation") {
                shown = true;
                shownAt_ = now;
            }
            if (std::string(name) == "Ready_game") readyAt_ = now;
        });
        BubbleDataCenter::getInstance()->Readm_propslist(level);
        eng::Director::getInstance().replaceScene(GameScene::scene(level, 0, false, false, false).get());
        frames(1);
        play = GameScene::running();
        EXPECT_NE(play, nullptr);
        EXPECT_GE(framesUntilInput(*play, 2000), 0);
        frames(10);
        GameScene::setStepObserver(nullptr);
        return shown;
    }
    uint64_t shownAt_ = 0;
    uint64_t readyAt_ = 0;
};

TEST_P(IntroductionTest, PlaysOnceStoresItsFlagAndPutsTheItemToUse) {
    const IntroCase& c = GetParam();
    ASSERT_FALSE(c.stored());
    ASSERT_NE(ItemIntro::pendingFor(c.level), nullptr);
    GameScene* play = nullptr;
    ASSERT_TRUE(introduced(play, c.level));
    EXPECT_TRUE(c.stored());
    if (c.showFrames >= 0) {
        EXPECT_EQ(readyAt_ - shownAt_, uint64_t(c.showFrames));
    }
    if (c.frontKind >= 0) {
        EXPECT_EQ(frontKind(*play), c.frontKind);
        EXPECT_EQ(play->itemLoader()->loadedKind(), c.frontKind);
    } else {
        EXPECT_TRUE(play->startState().boosts[size_t(c.boosterIndex)]);
    }
    EXPECT_EQ(ItemIntro::pendingFor(c.level), nullptr);
    EXPECT_FALSE(introduced(play, c.level)) << "the second start has no introduction";
    EXPECT_LT(frontKind(*play), BubbleNum::Rainbow);
}

INSTANTIATE_TEST_SUITE_P(Levels, IntroductionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemIntroTable, OtherLevelsIntroduceNothing) {
    for (int level : {1, 3, 4, 6, 9, 11, 14, 16, 24, 26, 200})
        EXPECT_EQ(ItemIntro::pendingFor(level), nullptr) << level;
}

}  // namespace
