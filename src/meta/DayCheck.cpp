/*
 * Decides whether a new calendar day has begun and stores what follows from it. next works on
 * plain values and touches no stored state; run reads the state, calls next and writes back the
 * result.
 */
#include "src/meta/DayCheck.h"

#include <ctime>

#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"

namespace {

constexpr int kUnclaimed = 1;
constexpr int kClaimed = 2;
constexpr int kOnlineRewards = 4;

}  // namespace

bool DayCheck::isLaterDate(int64_t before, int64_t now) {
    const std::tm a = BubbleDataCenter::localTime(before);
    const std::tm b = BubbleDataCenter::localTime(now);
    // The day of the year counts only within one year: from 31 December to 1 January it falls back
    // to 0, but the later year decides.
    return b.tm_year != a.tm_year ? b.tm_year > a.tm_year : b.tm_yday > a.tm_yday;
}

DayCheck::Outcome DayCheck::next(const Daily& daily, int64_t now) {
    Outcome out{daily, false};
    Daily& d = out.daily;
    // The very first check starts the calendar without reporting a new day, so run leaves the
    // online rewards alone.
    if (daily.time == 0) {
        d.day = 1;
        d.time = now;
        d.state = kUnclaimed;
        return out;
    }
    if (!isLaterDate(daily.time, now)) return out;
    out.newDay = true;
    // After a claimed day 7 this gives 8, which is past kDays, so the flags are cleared and day 1
    // follows.
    int following = daily.day + 1;
    if (following > kDays) {
        d.flags = 0;
        following = 1;
    }
    // An unclaimed day is offered again: day 3 stays 3 if unclaimed and becomes 4 if claimed.
    if (daily.state == kClaimed) d.day = following;
    d.time = now;
    d.state = kUnclaimed;
    return out;
}

bool DayCheck::run(BubbleDataCenter& dc, int64_t now) {
    const Daily before{dc.getDailyRewardTime(), dc.getDailyDay(), dc.GetRailyRewardState(),
                       dc.getDailyReward()};
    const Outcome out = next(before, now);
    // next moves the time whenever it changes anything, so an equal time means there is nothing to
    // store.
    if (out.daily.time == before.time) return false;
    GameStore::get().transaction([&] {
        if (out.daily.flags != before.flags) dc.clearDailyFlag();
        dc.setDailyDay(out.daily.day);
        dc.setDailyRewardTime(out.daily.time);
        dc.SetRailyRewardState(out.daily.state);
        if (!out.newDay) return;
        dc.SetRewardItem(1);
        dc.setItemTime(kFirstOnlineWait);
        dc.setRewardItemTime(kFirstOnlineWait);
        dc.setOnlineTime(kFirstOnlineWait);
        for (int k = 1; k <= kOnlineRewards; ++k) dc.clearOnLineFlag(uint8_t(k));
    });
    return out.newDay;
}

bool DayCheck::claimedToday(const BubbleDataCenter& dc) {
    return dc.getDailyRewardFlag(uint8_t(dc.getDailyDay()));
}
