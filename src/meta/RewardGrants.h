// What each reward gives: the seven days of the login calendar and the four
// online rewards, as items added to the stocks and the pop-ups (GetItem
// kinds) that announce them, plus the wait before the next online reward.
#pragma once

#include <vector>

class BubbleDataCenter;

struct RewardGrant {
    int tenBall = 0;
    int lava = 0;
    int sprite = 0;
    int rainbow = 0;
    int fire = 0;
    int magic = 0;
    std::vector<int> popUps;
};

class RewardGrants {
public:
    static constexpr int kOnlineRewards = 4;
    // The online index once all four rewards of the day are taken.
    static constexpr int kOnlineDone = 5;

    // Day 1..7; nothing for any other day.
    static RewardGrant daily(int day);
    // Online reward 1..4; nothing for any other index.
    static RewardGrant online(int reward);
    // Seconds from claiming online reward 1..4 to the next one.
    static float onlineWaitAfter(int reward);
    // Adds the grant's items to the stocks, in one step.
    static void add(BubbleDataCenter& dc, const RewardGrant& grant);
    // Claims online reward `reward` (the current index): its items, the
    // next index with its countdown. False (nothing done) for an index
    // outside 1..4.
    static bool claimOnline(BubbleDataCenter& dc, int reward);
};
