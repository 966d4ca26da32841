/*
 * Checks the saved game state: the defaults of an empty store, the rules BubbleDataCenter applies
 * to changes, and the keys and types under which values are stored. Tests act through dc() and
 * look at store() directly, which shows whether a value was really written and not just cached. To
 * feed in a saved value they set it in the store and call restart(), so that a new data center
 * reads it. The clock is pinned wherever a time is compared.
 */
#include <unistd.h>

#include "GameStateFixture.h"
#include "src/data/BubbleSaveMapping.h"
#include "src/data/TimeText.h"
#include "src/data/UserDataCenter.h"

TEST_F(GameStateTest, FreshStoreReadsAsNewGame) {
    EXPECT_EQ(dc().getLife(), 10);
    EXPECT_EQ(dc().getMaxLife(), 10);
    EXPECT_EQ(dc().getGold(), 1000);
    EXPECT_EQ(dc().getLevelLock(), 1);
    EXPECT_EQ(dc().getFireBallNum(), 1);
    EXPECT_EQ(dc().getRainBowBallNum(), 1);
    EXPECT_EQ(dc().getMagicBallNum(), 1);
    EXPECT_FALSE(dc().getVoiceFlag());
    EXPECT_TRUE(dc().getEffectFlag());
    EXPECT_EQ(dc().GetRewardItem(), -1);
    EXPECT_EQ(dc().getItemMagic(), -1);
    EXPECT_EQ(dc().getMagic1(), 1);
    EXPECT_EQ(dc().getDailyDay(), 1);
    EXPECT_TRUE(dc().isFirstLogin());
    EXPECT_EQ(dc().getLastLifeTime(), 0);
    EXPECT_EQ(dc().getLevelScore(12), 0);
    EXPECT_EQ(UserDataCenter::getVideoType(), 0);
}

// Life goes back to 10 before each case, so the case of -1 shows that a negative value is ignored
// and not cut to 0.
TEST_F(GameStateTest, SetLifeKeepsWithinCap) {
    struct Case {
        int value;
        int expected;
    } cases[] = {{5, 5}, {0, 0}, {10, 10}, {11, 10}, {-1, 10}};
    for (const Case& c : cases) {
        dc().setLife(10);
        dc().setLife(c.value);
        EXPECT_EQ(dc().getLife(), c.expected) << "setLife(" << c.value << ")";
    }
}

TEST_F(GameStateTest, LevelUnlockRules) {
    eng::WallClock::pin(1800000000);
    store().setInt("INT_INT_UNLOCK_NUM", 12);
    restart();
    dc().levelUnlock();
    EXPECT_EQ(store().getInt("INT_INT_UNLOCK_NUM"), 13);
    EXPECT_EQ(store().getString("LONG_LONG_LOCKLEVEL_TIME"), "1800000000");
    EXPECT_FALSE(dc().isLockMagic());

    // The second half goes from 34 to 35, by which point isLockMagic has turned true; at 13 it was
    // still false.
    store().setInt("INT_INT_UNLOCK_NUM", 34);
    restart();
    dc().levelUnlock();
    EXPECT_EQ(dc().getLevelLock(), 35);
    EXPECT_TRUE(dc().isLockMagic());
    EXPECT_EQ(store().getString("LONG_LONG_LOCKLEVEL_TIME"), "1800000000");
}

TEST_F(GameStateTest, LevelUnlockStopsAt200WithoutWriting) {
    store().setInt("INT_INT_UNLOCK_NUM", 200);
    restart();
    // Removing the key after the data center has read its 200 makes a write visible: even storing
    // 200 again would bring the key back.
    store().remove("INT_INT_UNLOCK_NUM");
    dc().levelUnlock();
    EXPECT_FALSE(store().has("INT_INT_UNLOCK_NUM"));
}

// A flag word has 32 bits, and numbers above 31 are treated unevenly: reading them answers for bit
// 31, while setting or clearing them changes nothing. After setting 33 the word is still just bit
// 31.
TEST_F(GameStateTest, BitSetRulesPast31) {
    dc().setOnLineFlag(31);
    EXPECT_TRUE(dc().getOnLineFlag(31));
    EXPECT_TRUE(dc().getOnLineFlag(32));  // larger bits read bit 31
    EXPECT_TRUE(dc().getOnLineFlag(255));
    dc().clearOnLineFlag(40);  // no effect
    EXPECT_TRUE(dc().getOnLineFlag(31));
    dc().setOnLineFlag(33);
    EXPECT_EQ(dc().getOnLine(), 1u << 31);
    // Clearing a bit that is not set must leave it off; a clear done by toggling would switch it
    // on.
    dc().clearOnLineFlag(3);
    EXPECT_FALSE(dc().getOnLineFlag(3));
}

// The four calls use different bits, so a flag that landed in another one's key would show. No
// restart or destruction comes between, hence the values must have been written by the calls
// themselves.
TEST_F(GameStateTest, FlagChangesAreStoredAtOnce) {
    dc().setDailyRewardFlag(2);
    dc().setLockShowFlag(4);
    dc().setOnLineFlag(1);
    dc().setLockFlag(5);
    EXPECT_EQ(store().getInt("INT_INT_DAILYREWARD"), 1 << 2);
    EXPECT_EQ(store().getInt("INT_INT_SHOW_FLAG_NUM"), 1 << 4);
    EXPECT_EQ(store().getInt("INT_INT_ONLINE_FLAG_NUM"), 1 << 1);
    EXPECT_EQ(store().getInt("INT_INT_FLAG_NUM"), 1 << 5);
    dc().clearDailyFlag();
    EXPECT_EQ(store().getInt("INT_INT_DAILYREWARD"), 0);
}

// Deleting the instance also writes values that no call here has changed, such as the default -1
// of INT_INT_ITEM. A new instance is created afterwards because dc() is used again.
TEST_F(GameStateTest, DestructionWritesCachedValuesBack) {
    dc().setItemTime(123.f);
    BubbleDataCenter::deleteInstance();
    EXPECT_FLOAT_EQ(store().getFloat("FLOAT_FLOAT_ONLINE_TIME"), 123.f);
    EXPECT_EQ(store().getInt("INT_INT_ITEM"), -1);
    EXPECT_TRUE(store().has("INT_INT_FLAG_NUM"));
    BubbleDataCenter::createInstance();
    EXPECT_FLOAT_EQ(dc().getItemTime(), 123.f);
}

TEST_F(GameStateTest, TimesRoundTripAsDecimalText) {
    // A life stamp reads back up to now (StoredValues_test has the rest).
    eng::WallClock::pin(4102444800 + 1);
    for (int64_t t : {int64_t{0}, int64_t{1}, int64_t{1800000000}, int64_t{4102444800}}) {
        dc().setLastTime(t);
        EXPECT_EQ(dc().getLastLifeTime(), t);
        EXPECT_EQ(store().getString("LONG_LONG_EXIT_TIME"), TimeText::format(t));
    }
    EXPECT_EQ(TimeText::parse(""), 0);
    EXPECT_EQ(TimeText::parse("-5"), -5);
    // Unlike csvToInt, parse takes the whole text or nothing: 12abc gives no value instead of 12,
    // and a number too large for 64 bits is refused and not clamped. Only the empty text counts as
    // 0.
    EXPECT_EQ(TimeText::parse("garbage"), std::nullopt);
    EXPECT_EQ(TimeText::parse("12abc"), std::nullopt);
    EXPECT_EQ(TimeText::parse("99999999999999999999"), std::nullopt);
    EXPECT_EQ(TimeText::format(4102444800), "4102444800");  // past 2038
}

// The level number is appended without padding, so level 12 is stored under SCORE12.
// setGetLevelReward takes the value first and the level second.
TEST_F(GameStateTest, PerLevelKeys) {
    dc().setLevelScore(12, 4500);
    dc().setLevelStar(12, 2);
    dc().setGetLevelReward(true, 20);
    EXPECT_EQ(store().getInt("SCORE12"), 4500);
    EXPECT_EQ(store().getInt("STAR12"), 2);
    EXPECT_TRUE(store().getBool("GetLevelReward20"));
}

// Ids past the last one, 70, give an empty key. typeOfKey also knows the keys that end in a level
// number, but only as they are written: SCORE07 has a leading zero and SCORE has no number, so
// neither has a type. Times are of type String because they are kept as decimal text.
TEST(SaveMapping, KeysAndTypes) {
    EXPECT_EQ(BubbleSaveMapping::getSaveKey(0), "BOOL_IS_MUSIC_OPEN");
    EXPECT_EQ(BubbleSaveMapping::getSaveKey(60), "INT_INT_GOLD_NUM");
    EXPECT_EQ(BubbleSaveMapping::getSaveKey(70), "INT_INT_REVIVE_ITEM");
    EXPECT_EQ(BubbleSaveMapping::getSaveKey(71), "");
    EXPECT_EQ(BubbleSaveMapping::info(2).type, SaveType::None);
    struct Case {
        const char* key;
        std::optional<SaveType> type;
    } cases[] = {
        {"INT_INT_GOLD_NUM", SaveType::Int},
        {"LONG_LONG_EXIT_TIME", SaveType::String},
        {"FLOAT_FLOAT_ITEM_TIME", SaveType::Float},
        {"BOOL_IS_SOUND_OPEN", SaveType::Bool},
        {"SCORE7", SaveType::Int},
        {"STAR200", SaveType::Int},
        {"GetLevelReward20", SaveType::Bool},
        {"user_data_game_count", SaveType::Int},
        {"SCORE07", std::nullopt},
        {"SCORE", std::nullopt},
        {"RESERVED_2", std::nullopt},
        {"NOPE", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BubbleSaveMapping::typeOfKey(c.key), c.type) << c.key;
}
