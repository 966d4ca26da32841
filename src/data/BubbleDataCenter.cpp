/*
 * Gives the game one typed access point to its saved state: lives, currency, items, flags, level
 * progress and times. Most getters read the store on each call and limit the result, while most
 * setters write what they are given, so the limits hold on reading. The four flag sets, the
 * unlocked level and the online countdown are also held in memory, loaded by the constructor; the
 * destructor writes back the flag sets and the countdown. Scores and stars go straight to
 * GameStore under a key for each level. The level, button and armature tables are loaded on
 * request and kept in members.
 */
#include "src/data/BubbleDataCenter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"
#include "src/data/BubbleSaveManage.h"
#include "src/data/CsvParser.h"
#include "src/data/GameStore.h"
#include "src/data/LevelReader.h"
#include "src/data/TimeText.h"

namespace {

// The single instance, owned by this pointer. It is destroyed through deleteInstance, not by
// releasing a reference.
BubbleDataCenter* gInstance = nullptr;

BubbleSaveManage& save() { return *BubbleSaveManage::getInstance(); }

constexpr int kMostLives = 10;
constexpr int kMostStars = 3;
constexpr int kDaysOfCycle = 7;

int getInt(BUBBLE_SAVE_ID id, int def) { return save().getIntSave(id, def); }
void setInt(BUBBLE_SAVE_ID id, int v) { save().setIntSave(id, v); }
bool getBool(BUBBLE_SAVE_ID id, bool def) { return save().getBoolSave(id, def); }
void setBool(BUBBLE_SAVE_ID id, bool v) { save().setBoolSave(id, v); }
void setTime(BUBBLE_SAVE_ID id, int64_t t) { save().setStringSave(id, TimeText::format(t)); }

// The store is a file anyone can edit: what is read back is kept to what
// the rules allow.
int getRanged(BUBBLE_SAVE_ID id, int def, int lo, int hi) { return std::clamp(getInt(id, def), lo, hi); }
// For amounts that cannot be negative: a stored -5 reads as 0. There is no upper limit.
int getCount(BUBBLE_SAVE_ID id, int def) { return std::max(getInt(id, def), 0); }
// Levels count from 1, so a missing entry and a stored 0 both read as level 1.
int getLevel(BUBBLE_SAVE_ID id) { return getRanged(id, 1, 1, BubbleDataCenter::kMaxLevel); }

// Whether a stored time may lie ahead of now (the rules that read it handle
// a clock set back themselves).
enum class Ahead { Allowed, Clamped };

// A stored time never before 0 (nor after now, when clamped); text that is
// no number reads as now, so an edited value gives nothing away. A stored
// text outside that is written back as read, so the clock counting from it
// moves on from there.
int64_t getTime(BUBBLE_SAVE_ID id, Ahead ahead) {
    const std::optional<int64_t> stored = TimeText::parse(save().getStringSave(id));
    const int64_t now = BubbleDataCenter::getCurrentTime();
    // With now at 1000, a stored 5000 reads as 1000 when clamped and stays 5000 when allowed. The
    // inner max keeps the upper bound from dropping below 0, because std::clamp needs its lower
    // bound to be no greater than its upper one.
    const int64_t latest = ahead == Ahead::Clamped ? std::max<int64_t>(now, 0) : INT64_MAX;
    const int64_t usable = stored ? std::clamp<int64_t>(*stored, 0, latest) : now;
    // An empty optional differs from any number, so text that did not parse is replaced here too.
    // This means that reading a time can write to the store.
    if (stored != usable) setTime(id, usable);
    return usable;
}

std::string levelKey(const char* prefix, int level) { return prefix + std::to_string(level); }

}  // namespace

void BubbleDataCenter::createInstance() {
    // The old instance goes first, so its destructor has written its state before the new
    // constructor reads the store.
    deleteInstance();
    gInstance = new BubbleDataCenter();
    gInstance->retain();
}

BubbleDataCenter* BubbleDataCenter::getInstance() {
    if (!gInstance) createInstance();
    return gInstance;
}

bool BubbleDataCenter::hasInstance() { return gInstance != nullptr; }

void BubbleDataCenter::deleteInstance() {
    if (!gInstance) return;
    // Never in a scene: destroy now so the write-back happens at once.
    BubbleDataCenter* old = gInstance;
    // Cleared before the delete, so nothing that runs during destruction can reach the dying
    // object through this pointer.
    gInstance = nullptr;
    delete old;
}

BubbleDataCenter::BubbleDataCenter() {
    // Read in the save format's documented order.
    onLineFlag_.assign(static_cast<uint32_t>(getInt(INT_INT_ONLINE_FLAG_NUM, 0)));
    lockShowFlag_.assign(static_cast<uint32_t>(getInt(INT_INT_SHOW_FLAG_NUM, 0)));
    lockFlag_.assign(static_cast<uint32_t>(getInt(INT_INT_FLAG_NUM, 0)));
    dailyRewardFlag_.assign(static_cast<uint32_t>(getInt(INT_INT_DAILYREWARD, 0)));
    // levelUnlock counts on from this copy, whereas getLevelLock reads the store, so the two must
    // be kept equal.
    levelLock_ = getLevel(INT_INT_UNLOCK_NUM);
    itemTime_ = save().getFloatSave(FLOAT_FLOAT_ONLINE_TIME, 0.f);
}

BubbleDataCenter::~BubbleDataCenter() {
    setFlag();
    setShowFlag();
    setDailyReward();
    setOnLine();
    // Not a no-op when nothing was stored: it writes the default of -1 out, so the entry exists
    // from then on.
    SetRewardItem(GetRewardItem());
    // Saves the countdown as it stands now; the play clock stores it only at intervals, so the
    // store may be behind.
    setOnlineTime(itemTime_);
}

// ---- persisted values ---------------------------------------------------------

bool BubbleDataCenter::getVoiceFlag() const { return getBool(BOOL_IS_MUSIC_OPEN, false); }
void BubbleDataCenter::setVoiceFlag(bool on) { setBool(BOOL_IS_MUSIC_OPEN, on); }
bool BubbleDataCenter::getEffectFlag() const { return getBool(BOOL_IS_SOUND_OPEN, true); }
void BubbleDataCenter::setEffectFlag(bool on) { setBool(BOOL_IS_SOUND_OPEN, on); }
// At least 1, so that getLife always has a valid range to clamp to: a stored 0 reads as 1 and a
// stored 50 as 10.
int BubbleDataCenter::getMaxLife() const {
    return getRanged(INT_INT_MAX_HEART_NUM, kMostLives, 1, kMostLives);
}
void BubbleDataCenter::setMaxLife(int n) { setInt(INT_INT_MAX_HEART_NUM, n); }
// Limited by the current maximum, which is also the default, so a new player starts with full
// lives. With a maximum of 5, a stored 8 reads as 5.
int BubbleDataCenter::getLife() const {
    const int most = getMaxLife();
    return getRanged(INT_INT_HEART_NUM, most, 0, most);
}
void BubbleDataCenter::setLife(int n) {
    // A value out of range is dropped, not clamped: with a maximum of 5, setLife(6) leaves the
    // stored count as it was. A caller adding several lives has to cap the sum itself.
    if (n >= 0 && n <= getMaxLife()) setInt(INT_INT_HEART_NUM, n);
}
// Clamped to now: a stored time in the future would make the time elapsed since then negative.
int64_t BubbleDataCenter::getLastLifeTime() const { return getTime(LONG_LONG_EXIT_TIME, Ahead::Clamped); }
void BubbleDataCenter::setLastTime(int64_t t) { setTime(LONG_LONG_EXIT_TIME, t); }
// The 1000 applies only while nothing is stored; a balance of 0 stays 0.
int BubbleDataCenter::getGold() const { return getCount(INT_INT_GOLD_NUM, 1000); }
void BubbleDataCenter::setGold(int n) { setInt(INT_INT_GOLD_NUM, n); }
int BubbleDataCenter::getFireBallNum() const { return getCount(INT_INT_ITEM_FIREBALL_NUM, 1); }
void BubbleDataCenter::setFireBallNum(int n) { setInt(INT_INT_ITEM_FIREBALL_NUM, n); }
int BubbleDataCenter::getRainBowBallNum() const { return getCount(INT_INT_ITEM_RAINBOWBALL_NUM, 1); }
void BubbleDataCenter::setRainBowBallNum(int n) { setInt(INT_INT_ITEM_RAINBOWBALL_NUM, n); }
int BubbleDataCenter::getMagicBallNum() const { return getCount(INT_INT_ITEM_MAGICBALL_NUM, 1); }
void BubbleDataCenter::setMagicBallNum(int n) { setInt(INT_INT_ITEM_MAGICBALL_NUM, n); }
int BubbleDataCenter::getLavaNum() const { return getCount(INT_INT_ITEM_LAVA_NUM, 0); }
void BubbleDataCenter::setLavaNum(int n) { setInt(INT_INT_ITEM_LAVA_NUM, n); }
int BubbleDataCenter::getTenBallNum() const { return getCount(INT_INT_ITEM_TENBALL_NUM, 0); }
void BubbleDataCenter::setTenBallNum(int n) { setInt(INT_INT_ITEM_TENBALL_NUM, n); }
int BubbleDataCenter::getSpriteNum() const { return getCount(INT_INT_ITEM_SPRITE_NUM, 0); }
void BubbleDataCenter::setSpriteNum(int n) { setInt(INT_INT_ITEM_SPRITE_NUM, n); }
int BubbleDataCenter::getReviveNum() const { return getCount(INT_INT_REVIVE_ITEM, 0); }
void BubbleDataCenter::setReviveNum(int n) { setInt(INT_INT_REVIVE_ITEM, n); }
bool BubbleDataCenter::isLockAdd() const { return getBool(BOOL_BOOL_ADD_BALL, false); }
void BubbleDataCenter::setLockAdd(bool on) { setBool(BOOL_BOOL_ADD_BALL, on); }
bool BubbleDataCenter::isLockLava() const { return getBool(BOOL_BOOL_LAVAL_BALL, false); }
void BubbleDataCenter::setLockLava(bool on) { setBool(BOOL_BOOL_LAVAL_BALL, on); }
bool BubbleDataCenter::isLockSprite() const { return getBool(BOOL_BOOL_SPRITE_BALL, false); }
void BubbleDataCenter::setLockSprite(bool on) { setBool(BOOL_BOOL_SPRITE_BALL, on); }
bool BubbleDataCenter::isWinLockFire() const { return getBool(BOOL_BOOL_WIN_FIRE_BALL, false); }
void BubbleDataCenter::setWinLockFire(bool on) { setBool(BOOL_BOOL_WIN_FIRE_BALL, on); }
bool BubbleDataCenter::isWinLockMagic() const { return getBool(BOOL_BOOL_WIN_MAGIC_BALL, false); }
void BubbleDataCenter::setWinLockMagic(bool on) { setBool(BOOL_BOOL_WIN_MAGIC_BALL, on); }
bool BubbleDataCenter::isWinLockRain() const { return getBool(BOOL_BOOL_WIN_RAIN_BALL, false); }
void BubbleDataCenter::setWinLockRain(bool on) { setBool(BOOL_BOOL_WIN_RAIN_BALL, on); }
bool BubbleDataCenter::isLockMagic() const { return getBool(BOOL_IS_ITEM_POTION_CAN, false); }
void BubbleDataCenter::setLockMagic(bool on) { setBool(BOOL_IS_ITEM_POTION_CAN, on); }
int BubbleDataCenter::getRedNum() const { return getCount(INT_INT_RED_BUBBLE_NUM, 0); }
void BubbleDataCenter::setRedNum(int n) { setInt(INT_INT_RED_BUBBLE_NUM, n); }
int BubbleDataCenter::getYellowNum() const { return getCount(INT_INT_YELLOW_BUBBLE_NUM, 0); }
void BubbleDataCenter::setYellowNum(int n) { setInt(INT_INT_YELLOW_BUBBLE_NUM, n); }
int BubbleDataCenter::getBlueNum() const { return getCount(INT_INT_BLUE_BUBBLE_NUM, 0); }
void BubbleDataCenter::setBlueNum(int n) { setInt(INT_INT_BLUE_BUBBLE_NUM, n); }
int BubbleDataCenter::getMagic1() const { return getCount(INT_ITEM_REDMAGIC_NUM, 1); }
void BubbleDataCenter::setMagic1(int n) { setInt(INT_ITEM_REDMAGIC_NUM, n); }
int BubbleDataCenter::getMagic2() const { return getCount(INT_ITEM_YELLOWMAGIC_NUM, 0); }
void BubbleDataCenter::setMagic2(int n) { setInt(INT_ITEM_YELLOWMAGIC_NUM, n); }
int BubbleDataCenter::getMagic3() const { return getCount(INT_ITEM_BLUEMAGIC_NUM, 0); }
void BubbleDataCenter::setMagic3(int n) { setInt(INT_ITEM_BLUEMAGIC_NUM, n); }
// Read without a lower limit because -1 is the default here; getCount would turn it into 0.
int BubbleDataCenter::getItemMagic() const { return getInt(INT_ITEM_MAGIC, -1); }
void BubbleDataCenter::setItemMagic(int n) { setInt(INT_ITEM_MAGIC, n); }
int BubbleDataCenter::getMagicState() const { return getInt(INT_ITEM_MAGIC_STATE, 0); }
void BubbleDataCenter::setMagicState(int n) { setInt(INT_ITEM_MAGIC_STATE, n); }
int64_t BubbleDataCenter::getStartMagic() const { return getTime(LONG_LONG_ITEM_START_TIME, Ahead::Clamped); }
void BubbleDataCenter::setStartMagic(int64_t t) { setTime(LONG_LONG_ITEM_START_TIME, t); }
bool BubbleDataCenter::isShowMagic() const { return getBool(BOOL_BOOL_IS_SHOW_MAGIC, false); }
void BubbleDataCenter::setShowMagic(bool on) { setBool(BOOL_BOOL_IS_SHOW_MAGIC, on); }
bool BubbleDataCenter::getIsStart() const { return getBool(BOOL_BOOL_ONESTART, false); }
void BubbleDataCenter::setStartGame(bool on) { setBool(BOOL_BOOL_ONESTART, on); }
bool BubbleDataCenter::isFirstLogin() const { return getBool(BOOL_BOOL_IS_FIRST, true); }
void BubbleDataCenter::setFirstLogin(bool on) { setBool(BOOL_BOOL_IS_FIRST, on); }
// Reads the store and not levelLock_, so it gives the new level only once levelUnlock has written
// it.
int BubbleDataCenter::getLevelLock() const { return getLevel(INT_INT_UNLOCK_NUM); }
int BubbleDataCenter::getShowMapLevel() const { return getLevel(INT_INT_SHOW_LEVEL); }
void BubbleDataCenter::setShowMapLevel(int level) { setInt(INT_INT_SHOW_LEVEL, level); }
int BubbleDataCenter::getHasShowLevel() const { return getInt(INT_INT_HAS_SHOW_LEVEL, 0); }
void BubbleDataCenter::setHasShowLevel(int n) { setInt(INT_INT_HAS_SHOW_LEVEL, n); }
// May lie ahead of now, so callers must be ready for a negative difference when they subtract it
// from the current time.
int64_t BubbleDataCenter::getLockTime() const { return getTime(LONG_LONG_LOCKLEVEL_TIME, Ahead::Allowed); }
void BubbleDataCenter::starLockTime(int64_t t) { setTime(LONG_LONG_LOCKLEVEL_TIME, t); }
// The default of -1 lies outside the rewards 1 to 4 that the play clock accepts, so with nothing
// stored no dialog opens by itself.
int BubbleDataCenter::GetRewardItem() const { return getInt(INT_INT_ITEM, -1); }
void BubbleDataCenter::SetRewardItem(int n) { setInt(INT_INT_ITEM, n); }
void BubbleDataCenter::setRewardItemTime(float seconds) {
    save().setFloatSave(FLOAT_FLOAT_ITEM_TIME, seconds);
}
// The stored figure, which can differ from itemTime_ until setOnlineTime is next called with that
// value.
float BubbleDataCenter::GetOnlineTime() const { return save().getFloatSave(FLOAT_FLOAT_ONLINE_TIME, 0.f); }
void BubbleDataCenter::setOnlineTime(float seconds) { save().setFloatSave(FLOAT_FLOAT_ONLINE_TIME, seconds); }
// Days run from 1 to 7. Nothing wraps here: a stored 8 reads as 7, so the caller has to go back to
// 1 after the last day.
int BubbleDataCenter::getDailyDay() const { return getRanged(INT_INT_DAILYREWARD_INDEX, 1, 1, kDaysOfCycle); }
void BubbleDataCenter::setDailyDay(int day) { setInt(INT_INT_DAILYREWARD_INDEX, day); }
int64_t BubbleDataCenter::getDailyRewardTime() const {
    return getTime(LONG_LONG_DAILYREWARD_TIME, Ahead::Allowed);
}
void BubbleDataCenter::setDailyRewardTime(int64_t t) { setTime(LONG_LONG_DAILYREWARD_TIME, t); }
int BubbleDataCenter::GetRailyRewardState() const { return getInt(INT_INT_DAILYREWARD_STATE, 0); }
void BubbleDataCenter::SetRailyRewardState(int n) { setInt(INT_INT_DAILYREWARD_STATE, n); }
bool BubbleDataCenter::getIsShowWard() const { return getBool(BOOL_BOOL_SHOW_WARD, false); }
void BubbleDataCenter::setIsShowWard(bool on) { setBool(BOOL_BOOL_SHOW_WARD, on); }
bool BubbleDataCenter::getIsShowWeixin() const { return getBool(BOOL_BOOL_SHOW_WEIXIN, false); }
void BubbleDataCenter::setIsShowWeixin(bool on) { setBool(BOOL_BOOL_SHOW_WEIXIN, on); }

int BubbleDataCenter::getLevelScore(int level) const {
    // The key is the prefix followed by the level number, so level 12 uses "SCORE12". Changing a
    // prefix would orphan the results players already have.
    return std::max(GameStore::get().getInt(levelKey("SCORE", level), 0), 0);
}
void BubbleDataCenter::setLevelScore(int level, int score) {
    GameStore::get().setInt(levelKey("SCORE", level), score);
    // Flushed right after the write, as are the star and level reward entries, so a result does
    // not wait for a later save.
    GameStore::get().flush();
}
int BubbleDataCenter::getLevelStar(int level) const {
    // A level without an entry has 0 stars, and a stored 7 reads as 3.
    return std::clamp(GameStore::get().getInt(levelKey("STAR", level), 0), 0, kMostStars);
}
void BubbleDataCenter::setLevelStar(int level, int stars) {
    GameStore::get().setInt(levelKey("STAR", level), stars);
    GameStore::get().flush();
}
void BubbleDataCenter::setGetLevelReward(bool flag, int level) {
    GameStore::get().setBool(levelKey("GetLevelReward", level), flag);
    GameStore::get().flush();
}

// Tags 0, 1 and 2 stand for the rainbow, fire and magic ball. getItemIsLockByTag uses the same
// numbering, so a new tag has to be added to both; an unknown tag counts as an item the player has
// none of.
int BubbleDataCenter::getItemNumByTag(int tag) const {
    switch (tag) {
        case 0:
            return getRainBowBallNum();
        case 1:
            return getFireBallNum();
        case 2:
            return getMagicBallNum();
        default:
            return 0;
    }
}

bool BubbleDataCenter::getItemIsLockByTag(int tag) const {
    switch (tag) {
        case 0:
            return isWinLockRain();
        case 1:
            return isWinLockFire();
        case 2:
            return isWinLockMagic();
        default:
            return false;
    }
}

// ---- flag sets --------------------------------------------------------------
// Each change is stored at once: a killed process must not lose a claimed
// reward or an opened gate that the rest of the state already reflects.

void BubbleDataCenter::storeFlags(int id, const FlagSet32& set) {
    // The store holds signed integers, so a set with its top bit in use is saved as a negative
    // number: all 32 bits set becomes -1. Casting back to uint32_t on reading restores the same
    // bits, which is why flag sets must be read with getInt and not with getCount.
    setInt(static_cast<BUBBLE_SAVE_ID>(id), static_cast<int>(set.bits()));
}

void BubbleDataCenter::setLockFlag(uint8_t n) {
    lockFlag_.set(n);
    setFlag();
}
void BubbleDataCenter::clearLockFlag(uint8_t n) {
    // Writes only when the bit really changed, so clearing a flag that is already clear costs no
    // store access.
    if (lockFlag_.clear(n)) setFlag();
}
uint32_t BubbleDataCenter::getFlag() {
    // Reloads the set from the store and replaces the copy in memory. No change is lost, because
    // each setter here stores its change before it returns.
    lockFlag_.assign(static_cast<uint32_t>(getInt(INT_INT_FLAG_NUM, 0)));
    return lockFlag_.bits();
}
void BubbleDataCenter::setFlag() { storeFlags(INT_INT_FLAG_NUM, lockFlag_); }

void BubbleDataCenter::setLockShowFlag(uint8_t n) {
    if (lockShowFlag_.set(n)) setShowFlag();
}
void BubbleDataCenter::clearLockShowFlag(uint8_t n) {
    if (lockShowFlag_.clear(n)) setShowFlag();
}
uint32_t BubbleDataCenter::getShowFlag() {
    lockShowFlag_.assign(static_cast<uint32_t>(getInt(INT_INT_SHOW_FLAG_NUM, 0)));
    return lockShowFlag_.bits();
}
void BubbleDataCenter::setShowFlag() { storeFlags(INT_INT_SHOW_FLAG_NUM, lockShowFlag_); }

void BubbleDataCenter::setOnLineFlag(uint8_t n) {
    if (onLineFlag_.set(n)) setOnLine();
}
void BubbleDataCenter::clearOnLineFlag(uint8_t n) {
    if (onLineFlag_.clear(n)) setOnLine();
}
uint32_t BubbleDataCenter::getOnLine() {
    onLineFlag_.assign(static_cast<uint32_t>(getInt(INT_INT_ONLINE_FLAG_NUM, 0)));
    return onLineFlag_.bits();
}
void BubbleDataCenter::setOnLine() { storeFlags(INT_INT_ONLINE_FLAG_NUM, onLineFlag_); }

void BubbleDataCenter::setDailyRewardFlag(uint8_t n) {
    if (dailyRewardFlag_.set(n)) setDailyReward();
}
void BubbleDataCenter::clearDailyRewardFlag(uint8_t n) {
    if (dailyRewardFlag_.clear(n)) setDailyReward();
}
void BubbleDataCenter::clearDailyFlag() {
    dailyRewardFlag_.clearAll();
    // Stored without checking for a change, unlike the single-flag calls.
    setDailyReward();
}
uint32_t BubbleDataCenter::getDailyReward() const {
    // Reads the store directly and leaves dailyRewardFlag_ untouched, which lets this getter be
    // const where the other three are not.
    return static_cast<uint32_t>(getInt(INT_INT_DAILYREWARD, 0));
}
void BubbleDataCenter::setDailyReward() { storeFlags(INT_INT_DAILYREWARD, dailyRewardFlag_); }

// ---- progress -----------------------------------------------------------------

void BubbleDataCenter::levelUnlock() {
    // At the last level the call does nothing, so neither the magic flag nor the gate time is
    // written again.
    if (levelLock_ >= kMaxLevel) return;
    // Raised before the writes, so the checks below see the new level: going from 34 to 35 is the
    // step that first sets the magic flag.
    ++levelLock_;
    GameStore::get().transaction([this] {
        if (levelLock_ > 34) setLockMagic(true);
        // The gate clock starts when the player arrives at a gate level, not when the gate is
        // first shown.
        if (std::find(std::begin(kGateLevels), std::end(kGateLevels), levelLock_) != std::end(kGateLevels))
            starLockTime(getCurrentTime());
        setInt(INT_INT_UNLOCK_NUM, levelLock_);
    });
}

// ---- time ---------------------------------------------------------------------

int64_t BubbleDataCenter::getCurrentTime() { return eng::WallClock::now(); }

std::tm BubbleDataCenter::localTime(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm out{};
    // The _r form fills the caller's struct and not a shared static buffer, so a later call cannot
    // change an earlier result. In the result tm_mon counts from 0 and tm_year from 1900.
    localtime_r(&tt, &out);
    return out;
}

// ---- tables -------------------------------------------------------------------

void BubbleDataCenter::Readm_propslist(int level) { propsList_ = LevelReader::readFile(level); }

void BubbleDataCenter::ReadButtonList() {
    buttonList_ = CsvParser::getInstance()->parserCsvFile("CSV/LevelMapData.csv");
}

void BubbleDataCenter::ReadArmatureList() {
    armatureList_ = CsvParser::getInstance()->parserCsvFile("env.csv");
}
