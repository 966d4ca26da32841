// The save file can be edited by hand: what the game reads back from it is
// kept to what its rules allow, and a life clock read from an edited stamp
// still counts down and gives lives back.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "GameStateFixture.h"
#include "src/data/Lives.h"

namespace {

constexpr int64_t kNow = 1800000000;

class StoredValuesTest : public GameStateTest {
protected:
    // The base set-up has to run first because it builds the store and the singletons that the
    // tests read through. Pinning matters because the stamp getters take no time argument, so an
    // expected value of exactly kNow holds only while the clock stands still. The base tear-down
    // unpins it.
    void SetUp() override {
        GameStateTest::SetUp();
        eng::WallClock::pin(kNow);
    }
};

// Pairs a raw stored value with the getter that reads it. The pointer to a const member function
// lets one loop run getters that have nothing else in common.
struct IntCase {
    const char* key;
    int32_t stored;
    int (BubbleDataCenter::*read)() const;
    int want;
};

TEST_F(StoredValuesTest, CountsLivesAndLevelsReadWithinTheirRules) {
    // Rows sit on both sides of each limit where there are two: lives 0 to 10, maximum lives 1 to
    // 10, unlocked level 1 to 200, reward day 1 to 7. Counts such as gold are only shown to have a
    // floor of 0. The rows with 7 lives and 250 gold check that a value within the rules comes
    // back unchanged.
    const IntCase cases[] = {
        {"INT_INT_HEART_NUM", -5, &BubbleDataCenter::getLife, 0},
        {"INT_INT_HEART_NUM", 2147483647, &BubbleDataCenter::getLife, 10},
        {"INT_INT_HEART_NUM", 7, &BubbleDataCenter::getLife, 7},
        {"INT_INT_MAX_HEART_NUM", 2147483647, &BubbleDataCenter::getMaxLife, 10},
        {"INT_INT_MAX_HEART_NUM", 0, &BubbleDataCenter::getMaxLife, 1},
        {"INT_INT_GOLD_NUM", -100, &BubbleDataCenter::getGold, 0},
        {"INT_INT_GOLD_NUM", 250, &BubbleDataCenter::getGold, 250},
        {"INT_INT_ITEM_FIREBALL_NUM", -1, &BubbleDataCenter::getFireBallNum, 0},
        {"INT_INT_ITEM_RAINBOWBALL_NUM", -1, &BubbleDataCenter::getRainBowBallNum, 0},
        {"INT_INT_ITEM_MAGICBALL_NUM", -1, &BubbleDataCenter::getMagicBallNum, 0},
        {"INT_INT_ITEM_LAVA_NUM", -2, &BubbleDataCenter::getLavaNum, 0},
        {"INT_INT_ITEM_TENBALL_NUM", -2, &BubbleDataCenter::getTenBallNum, 0},
        {"INT_INT_ITEM_SPRITE_NUM", -2, &BubbleDataCenter::getSpriteNum, 0},
        {"INT_INT_REVIVE_ITEM", -2, &BubbleDataCenter::getReviveNum, 0},
        {"INT_INT_RED_BUBBLE_NUM", -3, &BubbleDataCenter::getRedNum, 0},
        {"INT_INT_YELLOW_BUBBLE_NUM", -3, &BubbleDataCenter::getYellowNum, 0},
        {"INT_INT_BLUE_BUBBLE_NUM", -3, &BubbleDataCenter::getBlueNum, 0},
        {"INT_ITEM_REDMAGIC_NUM", -1, &BubbleDataCenter::getMagic1, 0},
        {"INT_ITEM_YELLOWMAGIC_NUM", -1, &BubbleDataCenter::getMagic2, 0},
        {"INT_ITEM_BLUEMAGIC_NUM", -1, &BubbleDataCenter::getMagic3, 0},
        {"INT_INT_UNLOCK_NUM", 0, &BubbleDataCenter::getLevelLock, 1},
        {"INT_INT_UNLOCK_NUM", 5000, &BubbleDataCenter::getLevelLock, 200},
        {"INT_INT_SHOW_LEVEL", -2, &BubbleDataCenter::getShowMapLevel, 1},
        {"INT_INT_DAILYREWARD_INDEX", 0, &BubbleDataCenter::getDailyDay, 1},
        {"INT_INT_DAILYREWARD_INDEX", 8, &BubbleDataCenter::getDailyDay, 7},
    };
    for (const IntCase& c : cases) {
        store().setInt(c.key, c.stored);
        // The data centre already exists when the value is written, so this passes only if the
        // getter consults the store on the call rather than a copy taken at creation.
        EXPECT_EQ((dc().*c.read)(), c.want) << c.key << " = " << c.stored;
        // Clears the row's value so it can't sway a later one: a maximum of 0 left behind would
        // read as 1 and cap lives at 1.
        store().remove(c.key);
    }
}

TEST_F(StoredValuesTest, LivesStayWithinAStoredMaximum) {
    store().setInt("INT_INT_MAX_HEART_NUM", 5);
    // 9 is below the general limit of 10, so a result of 5 can only come from the stored maximum.
    store().setInt("INT_INT_HEART_NUM", 9);
    EXPECT_EQ(dc().getLife(), 5);
}

TEST_F(StoredValuesTest, ScoresAndStarsOfALevelReadWithinTheirRules) {
    const struct {
        int32_t score, stars;
        // Scores have a floor only, while stars are held to 0 to 3, so 9 reads as 3. The last row
        // shows that the two are judged separately: 2 stars stand even with a score of 0.
        int wantScore, wantStars;
    } cases[] = {{-7, -1, 0, 0}, {1200, 9, 1200, 3}, {0, 2, 0, 2}};
    for (const auto& c : cases) {
        store().setInt("SCORE12", c.score);
        store().setInt("STAR12", c.stars);
        EXPECT_EQ(dc().getLevelScore(12), c.wantScore) << c.score;
        EXPECT_EQ(dc().getLevelStar(12), c.wantStars) << c.stars;
    }
}

// Stamps are kept as text, so a stored one may be no number at all.
struct TimeCase {
    const char* key;
    std::string stored;
    int64_t (BubbleDataCenter::*read)() const;
    int64_t want;
    // The text the store holds after the read.
    std::string after;
};

TEST_F(StoredValuesTest, StampsReadNeverBeforeZeroAndTheClocksNeverAfterNow) {
    using D = BubbleDataCenter;
    const std::string now = std::to_string(kNow);
    // Text that isn't wholly a number reads as now, even "12abc" with its leading digits, and
    // negative stamps read as 0. The exit and item clocks also pull a future stamp back to now,
    // while the daily reward and level lock stamps keep 1900000000, which is 100000000 seconds
    // ahead.
    const TimeCase cases[] = {
        {"LONG_LONG_EXIT_TIME", "", &D::getLastLifeTime, 0, ""},
        {"LONG_LONG_EXIT_TIME", "1799999000", &D::getLastLifeTime, 1799999000, "1799999000"},
        {"LONG_LONG_EXIT_TIME", "-9223372036854775800", &D::getLastLifeTime, 0, "0"},
        {"LONG_LONG_EXIT_TIME", "99999999999999", &D::getLastLifeTime, kNow, now},
        {"LONG_LONG_EXIT_TIME", "garbage", &D::getLastLifeTime, kNow, now},
        {"LONG_LONG_EXIT_TIME", "12abc", &D::getLastLifeTime, kNow, now},
        {"LONG_LONG_ITEM_START_TIME", "99999999999999", &D::getStartMagic, kNow, now},
        {"LONG_LONG_ITEM_START_TIME", "-1", &D::getStartMagic, 0, "0"},
        // A clock set back before these is a case their own rules handle.
        {"LONG_LONG_DAILYREWARD_TIME", "1900000000", &D::getDailyRewardTime, 1900000000, "1900000000"},
        {"LONG_LONG_DAILYREWARD_TIME", "x", &D::getDailyRewardTime, kNow, now},
        {"LONG_LONG_LOCKLEVEL_TIME", "1900000000", &D::getLockTime, 1900000000, "1900000000"},
        {"LONG_LONG_LOCKLEVEL_TIME", "-1", &D::getLockTime, 0, "0"},
    };
    for (const TimeCase& c : cases) {
        if (!c.stored.empty()) store().setString(c.key, c.stored);
        EXPECT_EQ((dc().*c.read)(), c.want) << c.key << " = " << c.stored;
        // Checked after the read because the getter itself writes the corrected stamp back. Were a
        // future stamp only corrected in the returned value, each read would give a new "now" and
        // the countdown would never move.
        EXPECT_EQ(store().getString(c.key), c.after) << c.key << " = " << c.stored;
        store().remove(c.key);
    }
}

TEST_F(StoredValuesTest, ALifeClockFromAnEditedStampCountsDownAndGivesLivesBack) {
    struct Case {
        const char* stamp;
        int wantLives;
        int wantSecondsToNext;
    };
    // Subtracting either of the first two stamps from kNow would overflow 64 bits. Read as 0
    // instead, they leave 1800000000 / 600 = 3000000 lives due, which the maximum cuts to 10 with
    // no wait left.
    const Case cases[] = {
        // The smallest 64-bit times are before the epoch: every life is due.
        {"-9223372036854775808", 10, 0},
        {"-9223372036854775000", 10, 0},
        // Not a time: the clock starts now, and gives nothing away.
        {"soon", 3, 600},
        // Ahead of now (the clock was set back): the clock starts now.
        {"9223372036854775807", 3, 600},
    };
    for (const Case& c : cases) {
        // Each row starts again from 3 lives, since the one before left 10 or 4.
        dc().setLife(3);
        store().setString("LONG_LONG_EXIT_TIME", c.stamp);
        const Lives::Tick t = Lives::runClock(dc(), 3, kNow);
        EXPECT_EQ(t.lives, c.wantLives) << c.stamp;
        EXPECT_EQ(t.secondsToNext, c.wantSecondsToNext) << c.stamp;
        EXPECT_EQ(dc().getLife(), c.wantLives) << c.stamp;
        if (c.wantLives == 10) continue;
        // Ten minutes on, one life has come back.
        eng::WallClock::advance(600);
        // The time passed in must match the advanced wall clock, because the stamp getter limits
        // stamps by the wall clock. The first call left the clock starting at kNow, so 600 seconds
        // give one life, 3 to 4, and a full 600 remain to the next.
        const Lives::Tick later = Lives::runClock(dc(), t.lives, kNow + 600);
        EXPECT_EQ(later.lives, 4) << c.stamp;
        EXPECT_EQ(later.secondsToNext, 600) << c.stamp;
        eng::WallClock::pin(kNow);
    }
}

TEST_F(StoredValuesTest, EditedLifeCountsNeitherGoNegativeNorLastForEver) {
    store().setInt("INT_INT_HEART_NUM", -5);
    EXPECT_FALSE(Lives::spendOne(dc(), kNow));
    store().setInt("INT_INT_HEART_NUM", 2147483647);
    EXPECT_TRUE(Lives::spendOne(dc(), kNow));
    // The huge count reads as 10 before one is spent, leaving 9. Taking one from the raw value
    // would leave 2147483646, which still reads as 10, so lives would hardly ever run out.
    EXPECT_EQ(dc().getLife(), 9);
}

}  // namespace
