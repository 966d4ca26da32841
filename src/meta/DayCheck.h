// The day bookkeeping the map runs when it opens: a later local calendar
// date than the last check starts a new day, which moves the seven-day
// login calendar on past a claimed day and restarts the day's online
// rewards. A clock set back starts no day (however far back), and the
// stored time never moves back, so turning the clock to and fro grants
// nothing twice. Everything a new day changes is stored in one step, so a
// kill in between leaves either the old day or the new one.
#pragma once

#include <cstdint>

class BubbleDataCenter;

class DayCheck {
public:
    static constexpr int kDays = 7;
    // The seconds until online reward 1 at the start of a day.
    static constexpr float kFirstOnlineWait = 300.f;

    // The login calendar's stored part.
    struct Daily {
        int64_t time = 0;  // last check or claim, 0 = never
        int day = 1;       // 1..7
        int state = 1;     // 1 today unclaimed, 2 claimed
        uint32_t flags = 0;
    };
    struct Outcome {
        Daily daily;
        bool newDay = false;
    };

    // Whether `now` falls on a later local calendar date than `before`.
    static bool isLaterDate(int64_t before, int64_t now);
    // The pure rule.
    static Outcome next(const Daily& daily, int64_t now);
    // The rule on the game state, stored in one step; true on a new day.
    static bool run(BubbleDataCenter& dc, int64_t now);
    // The claim flag of today's daily day is set.
    static bool claimedToday(const BubbleDataCenter& dc);
};
