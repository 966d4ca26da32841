// The life rules in one place: the regeneration clock (one life every
// getLifeRecoverTime() seconds up to the maximum) and the ways lives are
// spent and given. The level map runs the clock on its tick; the pre-level
// and lives dialogs and the won dialog use the rest. Times are wall-clock
// seconds. Each operation stores its values in one transaction.
#pragma once

#include <cstdint>

class BubbleDataCenter;

class Lives {
public:
    // What one clock tick decides, before anything is stored.
    struct Tick {
        int lives = 0;
        // The working stamp after the tick.
        int64_t stamp = 0;
        // Whether the stamp / the lives must be written to the store.
        bool storeStamp = false;
        bool storeLives = false;
        // Seconds until the next life (0 when full).
        int secondsToNext = 0;
        bool full() const { return secondsToNext == 0; }
    };

    // The pure rule. `lives` is the displayed count, `storedStamp` the
    // stamp in the store, `interval` the seconds per life (positive).
    static Tick regenerate(int lives, int maxLives, int64_t storedStamp, int64_t now, int interval);
    // regenerate() with the game state, storing what it says.
    static Tick runClock(BubbleDataCenter& dc, int displayedLives, int64_t now);

    // The start button: one life less; the clock starts now on the first
    // start ever and on a start from full lives. False (nothing taken)
    // when no life is left.
    static bool spendOne(BubbleDataCenter& dc, int64_t now);
    // A watched video: one life more, the clock restarts now.
    static void addOne(BubbleDataCenter& dc, int64_t now);
    // A won level gives its life back; at the maximum the clock restarts now.
    static void giveBackAfterWin(BubbleDataCenter& dc, int64_t now);
    // Paid refill: all lives, the clock restarts now (coins are the caller's).
    static void refill(BubbleDataCenter& dc, int64_t now);
};
