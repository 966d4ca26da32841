#include "src/data/Lives.h"

#include <algorithm>

#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"

Lives::Tick Lives::regenerate(int lives, int maxLives, int64_t storedStamp, int64_t now, int interval) {
    // An interval of 0 would meet the loop's test with no time passed and fill the lives at once.
    interval = std::max(interval, 1);
    Tick t;
    t.lives = lives;
    if (lives >= maxLives) {
        // Full: the working stamp follows the clock so the countdown starts
        // fresh once a life is spent; the store keeps its value.
        t.stamp = now;
        return t;
    }
    t.stamp = storedStamp;
    if (now < t.stamp) {
        // The clock was set back.
        t.stamp = now;
        t.storeStamp = true;
    }
    // The stamp moves by whole intervals so the rest keeps counting: interval 100, stamp 0, now
    // 250 and 1 of 5 lives give 3 lives, stamp 200 and 50 seconds left.
    while (now - t.stamp >= interval) {
        ++t.lives;
        t.stamp += interval;
        t.storeStamp = t.storeLives = true;
        if (t.lives >= maxLives) {
            t.stamp = now;
            return t;
        }
    }
    t.secondsToNext = int(t.stamp + interval - now);
    return t;
}

Lives::Tick Lives::runClock(BubbleDataCenter& dc, int displayedLives, int64_t now) {
    Tick t = regenerate(displayedLives, dc.getMaxLife(), dc.getLastLifeTime(), now,
                        BubbleDataCenter::getLifeRecoverTime());
    // The credited life and the moved stamp are stored together: alone,
    // either would give a life twice or take one away.
    GameStore::get().transaction([&] {
        if (t.storeStamp) dc.setLastTime(t.stamp);
        if (t.storeLives) dc.setLife(t.lives);
    });
    return t;
}

bool Lives::spendOne(BubbleDataCenter& dc, int64_t now) {
    const int lives = dc.getLife();
    if (lives <= 0) return false;
    GameStore::get().transaction([&] {
        dc.setLife(lives - 1);
        // While full the stored stamp is stale: the first life spent from
        // full counts from now, not from when the lives were last full.
        if (lives >= dc.getMaxLife()) dc.setLastTime(now);
        if (!dc.getIsStart()) {
            dc.setLastTime(now);
            dc.setStartGame(true);
        }
    });
    return true;
}

void Lives::addOne(BubbleDataCenter& dc, int64_t now) {
    GameStore::get().transaction([&] {
        dc.setLastTime(now);
        dc.setLife(dc.getLife() + 1);
    });
}

void Lives::giveBackAfterWin(BubbleDataCenter& dc, int64_t now) {
    GameStore::get().transaction([&] {
        dc.setLife(dc.getLife() + 1);
        if (dc.getLife() >= dc.getMaxLife()) dc.setLastTime(now);
    });
}

void Lives::refill(BubbleDataCenter& dc, int64_t now) {
    GameStore::get().transaction([&] {
        dc.setLastTime(now);
        dc.setLife(dc.getMaxLife());
    });
}
