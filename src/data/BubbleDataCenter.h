// The process-wide game state: progress, lives, coins and items (written
// through to the save store), a few cached values written back at set
// moments, the hand-over values between screens and the parsed tables.
#pragma once

#include <cstdint>
#include <ctime>

#include "engine/core/Ref.h"
#include "src/data/CsvTable.h"
#include "src/data/FlagSet32.h"

namespace eng {
// A forward declaration is enough because the animation helpers take Node by pointer; it keeps the
// scene headers out of everything that includes this one.
class Node;
}

// A single shared object with a private constructor, reached through getInstance. Persisted
// accessors work on the save store, while the transient ones touch members that start afresh with
// each new instance.
class BubbleDataCenter : public eng::Ref {
public:
    // The level at which levelUnlock stops advancing.
    static constexpr int kMaxLevel = 200;
    // Reaching one of these as the new unlocked level makes levelUnlock record the time. The array
    // size is fixed at 10, so adding a gate means changing the bound too.
    static constexpr int kGateLevels[10] = {13, 39, 61, 79, 100, 113, 134, 152, 172, 186};

    // Replaces any existing instance.
    static void createInstance();
    // Creates the instance when there is none, even after deleteInstance. Code that may run during
    // shutdown should ask hasInstance first, or it brings the state back to life.
    static BubbleDataCenter* getInstance();
    // Whether the instance exists (false once the process end has deleted it).
    static bool hasInstance();
    // Does nothing without an instance. Pointers obtained earlier from getInstance are dangling
    // afterwards.
    static void deleteInstance();
    // Writes the flag sets, the reward item and the item time to the save store.
    ~BubbleDataCenter() override;

    // ---- persisted settings and progress ----
    bool getVoiceFlag() const;
    void setVoiceFlag(bool on);
    bool getEffectFlag() const;
    void setEffectFlag(bool on);
    int getMaxLife() const;
    // Changes the cap alone; the current number of lives stays as stored.
    void setMaxLife(int n);
    int getLife() const;
    // Stores n only when 0 <= n <= the cap.
    void setLife(int n);
    int64_t getLastLifeTime() const;
    // Pairs with getLastLifeTime, despite the shorter name; both use the same key.
    void setLastTime(int64_t t);
    int getGold() const;
    void setGold(int n);
    int getFireBallNum() const;
    void setFireBallNum(int n);
    int getRainBowBallNum() const;
    void setRainBowBallNum(int n);
    int getMagicBallNum() const;
    void setMagicBallNum(int n);
    int getLavaNum() const;
    void setLavaNum(int n);
    int getTenBallNum() const;
    void setTenBallNum(int n);
    int getSpriteNum() const;
    void setSpriteNum(int n);
    int getReviveNum() const;
    void setReviveNum(int n);
    bool isLockAdd() const;
    void setLockAdd(bool on);
    bool isLockLava() const;
    void setLockLava(bool on);
    bool isLockSprite() const;
    void setLockSprite(bool on);
    bool isWinLockFire() const;
    void setWinLockFire(bool on);
    bool isWinLockMagic() const;
    void setWinLockMagic(bool on);
    bool isWinLockRain() const;
    void setWinLockRain(bool on);
    bool isLockMagic() const;
    void setLockMagic(bool on);
    int getRedNum() const;
    void setRedNum(int n);
    int getYellowNum() const;
    void setYellowNum(int n);
    int getBlueNum() const;
    void setBlueNum(int n);
    int getMagic1() const;
    void setMagic1(int n);
    int getMagic2() const;
    void setMagic2(int n);
    int getMagic3() const;
    void setMagic3(int n);
    // Returns -1 when nothing has been stored.
    int getItemMagic() const;
    void setItemMagic(int n);
    int getMagicState() const;
    void setMagicState(int n);
    int64_t getStartMagic() const;
    void setStartMagic(int64_t t);
    bool isShowMagic() const;
    void setShowMagic(bool on);
    bool getIsStart() const;
    void setStartGame(bool on);
    bool isFirstLogin() const;
    void setFirstLogin(bool on);
    // Has no matching setter: levelUnlock is the way to advance it, one level per call.
    int getLevelLock() const;
    int getShowMapLevel() const;
    void setShowMapLevel(int level);
    int getHasShowLevel() const;
    void setHasShowLevel(int n);
    int64_t getLockTime() const;
    // Stores the given time; it starts no timer, so elapsed time has to be worked out from
    // getLockTime.
    void starLockTime(int64_t t);
    int GetRewardItem() const;
    void SetRewardItem(int n);
    void setRewardItemTime(float seconds);
    // Reads the stored seconds, which can differ from getItemTime while the game runs, because
    // setItemTime changes memory only.
    float GetOnlineTime() const;
    void setOnlineTime(float seconds);
    int getDailyDay() const;
    void setDailyDay(int day);
    int64_t getDailyRewardTime() const;
    void setDailyRewardTime(int64_t t);
    int GetRailyRewardState() const;
    void SetRailyRewardState(int n);
    bool getIsShowWard() const;
    void setIsShowWard(bool on);
    bool getIsShowWeixin() const;
    void setIsShowWeixin(bool on);
    int getLevelScore(int level) const;
    void setLevelScore(int level, int score);
    int getLevelStar(int level) const;
    void setLevelStar(int level, int stars);
    void setGetLevelReward(bool flag, int level);

    // Booster-bar tags: 0 rainbow, 1 fire, 2 magic.
    int getItemNumByTag(int tag) const;
    // Gives false for a tag outside 0 to 2, where getItemNumByTag gives 0.
    bool getItemIsLockByTag(int tag) const;

    // ---- the four flag sets; each change is stored at once ----
    bool getLockFlag(uint8_t n) const { return lockFlag_.get(n); }
    void setLockFlag(uint8_t n);
    void clearLockFlag(uint8_t n);
    // Reloads the set from the store before returning its bits, whereas getLockFlag looks at
    // memory only.
    uint32_t getFlag();
    // Takes no value: it writes the set in memory to the store, as do setShowFlag, setOnLine and
    // setDailyReward for their own sets.
    void setFlag();
    bool getLockShowFlag(uint8_t n) const { return lockShowFlag_.get(n); }
    void setLockShowFlag(uint8_t n);
    void clearLockShowFlag(uint8_t n);
    uint32_t getShowFlag();
    void setShowFlag();
    bool getOnLineFlag(uint8_t n) const { return onLineFlag_.get(n); }
    void setOnLineFlag(uint8_t n);
    void clearOnLineFlag(uint8_t n);
    uint32_t getOnLine();
    void setOnLine();
    bool getDailyRewardFlag(uint8_t n) const { return dailyRewardFlag_.get(n); }
    void setDailyRewardFlag(uint8_t n);
    void clearDailyRewardFlag(uint8_t n);
    // Clears all daily flags with a single write, instead of one write per flag.
    void clearDailyFlag();
    // The stored value; the set in memory is left as it is.
    uint32_t getDailyReward() const;
    void setDailyReward();

    // ---- progress ----
    // Advances the unlocked level (stops at 200), enabling potions past 34
    // and starting the gate clock on a gate level.
    void levelUnlock();

    // ---- transient state ----
    int getCurrLevel() const { return currLevel_; }
    // Kept in memory only, like the other plain setters in this group; a new instance starts again
    // from the member defaults.
    void setCurrLevel(int level) { currLevel_ = level; }
    int getbubbleposPY() const { return bubbleposPY_; }
    void setbubbleposPY(int v) { bubbleposPY_ = v; }
    bool getShowStart() const { return showStart_; }
    void setShowStart(bool on) { showStart_ = on; }
    int getWinWond() const { return winWond_; }
    void setWinWond(int v) { winWond_ = v; }
    bool getShow_Win() const { return showWin_; }
    void setShow_Win(bool on) { showWin_ = on; }
    bool getFreeTime() const { return freeTime_; }
    void setFreeTime(bool on) { freeTime_ = on; }
    bool getShowFree() const { return showFree_; }
    void setShowFree(bool on) { showFree_ = on; }
    float getItemTime() const { return itemTime_; }
    // Reaches the store when the instance is destroyed, not before.
    void setItemTime(float seconds) { itemTime_ = seconds; }
    int getLimitPackge() const { return limitPackge_; }
    // Only ever counts up; the count returns to 0 with a new instance.
    void addLimitPackge() { ++limitPackge_; }
    bool getInPlayScene() const { return inPlayScene_; }
    void setInPlayScene(bool on) { inPlayScene_ = on; }
    bool getTitleLoaded() const { return titleLoaded_; }
    void setTitleLoaded(bool on) { titleLoaded_ = on; }
    int getMode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }
    int getColorCount() const { return colorCount_; }
    void setColorCount(int n) { colorCount_ = n; }
    int getLastLevel() const { return lastLevel_; }
    void setLastLevel(int level) { lastLevel_ = level; }
    int getStarTotal() const { return starTotal_; }
    void setStarTotal(int n) { starTotal_ = n; }

    // Hand-over values for the play screen.
    int playLevel = 0;
    // These public fields have no setter and are not reset by this class, so whoever starts a
    // level has to fill in each one or the values of the previous start remain.
    int startItem = 0;
    bool startBoost1 = false;
    bool startBoost2 = false;
    bool startBoost3 = false;

    // ---- tables ----
    void Readm_propslist(int level);
    // Must run before getButtonList has anything to return; the same goes for the other two
    // readers and their getters.
    void ReadButtonList();
    void ReadArmatureList();
    // Returned by value, so the caller gets a table object of its own and not a reference to the
    // member.
    CsvTable getm_propslist() const { return propsList_; }
    CsvTable getButtonList() const { return buttonList_; }
    CsvTable getArmatureList() const { return armatureList_; }

    // ---- time ----
    static int64_t getCurrentTime();
    // Converts to the device's local time zone, so the calendar day it gives can differ from the
    // UTC day.
    static std::tm localTime(int64_t t);
    static int getLifeRecoverTime() { return 600; }

    // ---- shared animations ----
    static void customAnimationPlay4(eng::Node* layer, eng::Node* node);
    static void customAnimationPlay6(eng::Node* layer, eng::Node* node, float scaleX, float scaleY);
    static void customAnimationLayer(eng::Node* node);
    static void customAnimationIcon(eng::Node* layer, eng::Node* node);

private:
    // Private, so an instance can come only from createInstance.
    BubbleDataCenter();
    // Takes the id as a plain int, which keeps the save id enum out of this header; the definition
    // casts it back.
    void storeFlags(int id, const FlagSet32& set);

    int currLevel_ = 0;
    // Working copy of the stored unlocked level, advanced and written by levelUnlock.
    int levelLock_ = 1;
    // The four sets mirror stored integers. Change them through the methods above, since altering
    // a member directly skips the immediate write.
    FlagSet32 lockFlag_;
    FlagSet32 lockShowFlag_;
    FlagSet32 onLineFlag_;
    FlagSet32 dailyRewardFlag_;
    int limitPackge_ = 0;
    // Loaded from the online-time key and written back to it by the destructor.
    float itemTime_ = 0.f;
    int bubbleposPY_ = 0;
    bool showStart_ = false;
    int winWond_ = 0;
    bool inPlayScene_ = false;
    bool titleLoaded_ = false;
    int mode_ = 0;
    // Starts at 3, unlike the neighbouring counters, so code that reads it before any
    // setColorCount call sees three colours.
    int colorCount_ = 3;
    bool showWin_ = false;
    bool freeTime_ = false;
    bool showFree_ = false;
    // Holds the table of the last level passed to Readm_propslist; reading another level replaces
    // it.
    CsvTable propsList_;
    CsvTable buttonList_;
    CsvTable armatureList_;
    int lastLevel_ = 0;
    int starTotal_ = 0;
};
