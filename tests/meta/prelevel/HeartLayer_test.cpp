#include "src/meta/HeartLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "src/data/UserDataCenter.h"
#include "src/meta/LockLevel.h"
#include "support/KillPoints.h"
#include "tests/meta/prelevel/PreLevelFixture.h"

namespace {

class HeartLayerTest : public PreLevelTest {
protected:
    HeartLayer* openHearts(int lives) {
        dc().setLife(lives);
        return open(HeartLayer::CreateLife(1));
    }
    bool hasHearts() const { return map_->getChildByName("HeartLayer") != nullptr; }
};

struct VideoCase {
    int lives;
    bool closes;
};

// From 5 lives the video leads to 6 and the dialog stays open; from 9 it leads to 10, which is
// full, and the dialog closes itself.
class VideoLife : public HeartLayerTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoLife, AWatchedVideoGivesOneLife) {
    const VideoCase c = GetParam();
    dc().setLastTime(kNow - 300);
    HeartLayer* dialog = openHearts(c.lives);
    // Moves the clock so that three stamps can be told apart: the old one at kNow - 300, the
    // opening at kNow and the video at kNow + 5. The last is expected, so the life clock starts
    // anew with the gift.
    eng::WallClock::advance(5);
    tapNamed(dialog, HeartLayer::kFreeName);
    EXPECT_EQ(bridge().videoRequests(), 1);
    EXPECT_EQ(UserDataCenter::getVideoType(), HeartLayer::kVideoType);
    EXPECT_EQ(dc().getLife(), c.lives);  // nothing before the video has been watched

    bridge().closeVideo();
    frames(1);
    EXPECT_EQ(dc().getLife(), c.lives + 1);
    EXPECT_EQ(dc().getLastLifeTime(), kNow + 5);
    EXPECT_EQ(map_->shownLives, c.lives + 1);
    EXPECT_EQ(map_->hearts, 1);
    EXPECT_FALSE(dc().getShow_Win());
    EXPECT_EQ(hasHearts(), !c.closes);
}

INSTANTIATE_TEST_SUITE_P(Lives, VideoLife, ::testing::Values(VideoCase{5, false}, VideoCase{9, true}));

TEST_F(HeartLayerTest, WithoutAVideoTheFreeButtonIsOff) {
    bridge().setVideoAvailable(false);
    HeartLayer* dialog = openHearts(3);
    EXPECT_FALSE(dialog->getFreeButton()->isEnabled());
    EXPECT_FALSE(dialog->getFreeButton()->isBright());
    tapNamed(dialog, HeartLayer::kFreeName);
    EXPECT_EQ(bridge().videoRequests(), 0);
}

struct RefillCase {
    int coins;
    bool bought;
};

// The cases lie one coin apart: 4999 buys nothing and 5000 is just enough, leaving 0.
class CoinRefill : public HeartLayerTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(CoinRefill, FiveThousandCoinsFillEveryLife) {
    const RefillCase c = GetParam();
    dc().setGold(c.coins);
    dc().setLastTime(kNow - 200);
    HeartLayer* dialog = openHearts(2);
    tapNamed(dialog, HeartLayer::kBuyName);
    frames(1);
    EXPECT_EQ(dc().getGold(), c.bought ? c.coins - HeartLayer::kRefillPrice : c.coins);
    EXPECT_EQ(dc().getLife(), c.bought ? 10 : 2);
    EXPECT_EQ(dc().getLastLifeTime(), c.bought ? kNow : kNow - 200);
    // A refusal opens the coin shop once and leaves coins, lives, stamp and dialog as they were.
    // The -1 in the next line means the map was not told of any lives.
    EXPECT_EQ(map_->coinShops, c.bought ? 0 : 1);
    EXPECT_EQ(map_->shownLives, c.bought ? 10 : -1);
    EXPECT_EQ(hasHearts(), !c.bought);
}

INSTANTIATE_TEST_SUITE_P(Coins, CoinRefill,
                         ::testing::Values(RefillCase{4999, false}, RefillCase{5000, true}));

// The coins, the lives and the clock of a refill reach the store together,
// whenever the process is killed.
TEST_F(HeartLayerTest, AKillAtAnyWriteOfARefillLeavesTheWholePurchaseOrNone) {
    dc().setGold(6000);
    dc().setLastTime(kNow - 200);
    HeartLayer* dialog = openHearts(2);
    // Carries out the purchase and collects the store as it was before, as it is when completed,
    // and as each kill leaves it. Entry i is the kill before write i + 1.
    const ogtest::KillPoints k = ogtest::killAtEveryWrite(scratch_.folder().string(), [&] {
        tapNamed(dialog, HeartLayer::kBuyName);
        frames(1);
    });
    std::vector<std::string> bought = ogtest::changedKeys(k.before, k.completed);
    // Sorted so that the comparison does not depend on the order in which the keys are listed.
    std::sort(bought.begin(), bought.end());
    EXPECT_EQ(bought,
              (std::vector<std::string>{"INT_INT_GOLD_NUM", "INT_INT_HEART_NUM", "LONG_LONG_EXIT_TIME"}));
    // With no kill recorded the loop below would check nothing and still pass.
    ASSERT_FALSE(k.killed.empty());
    for (size_t i = 0; i < k.killed.size(); ++i)
        EXPECT_TRUE(k.killed[i] == k.before || k.killed[i] == k.completed) << "a kill before write " << i + 1;
}

TEST_F(HeartLayerTest, HidesThePreLevelDialogWhileOpen) {
    dc().setLockMagic(true);
    // The pre-level dialog has to be open first, since the hearts dialog hides it on opening and
    // shows it again on closing.
    LockLevel* preLevel = open(LockLevel::createLevel(40));
    HeartLayer* dialog = openHearts(0);
    EXPECT_FALSE(preLevel->isVisible());
    tapNamed(dialog, HeartLayer::kCloseName);
    frames(1);
    EXPECT_FALSE(hasHearts());
    EXPECT_TRUE(preLevel->isVisible());
    EXPECT_FALSE(dc().getShow_Win());
}

TEST_F(HeartLayerTest, AVideoAfterTheDialogClosedChangesNothing) {
    HeartLayer* dialog = openHearts(4);
    tapNamed(dialog, HeartLayer::kFreeName);
    // Closes the dialog while the video is still running. When the video ends two frames later it
    // must give no life, and `dialog` must not be used any more.
    tapNamed(dialog, HeartLayer::kCloseName);
    frames(2);
    bridge().closeVideo();
    frames(1);
    EXPECT_EQ(dc().getLife(), 4);
}

}  // namespace
