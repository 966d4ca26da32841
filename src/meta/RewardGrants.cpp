/*
 * Holds the reward tables and books rewards into the stocks. daily and online turn a day or an
 * index into a RewardGrant, empty for an unknown one, and add applies it to BubbleDataCenter;
 * claimOnline adds the step to the next index and its countdown. Item counts and pop-up kinds are
 * separate in a grant, so a new reward has to fill in both.
 */
#include "src/meta/RewardGrants.h"

#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"

namespace {

// GetItem kinds.
constexpr int kTenBall = 1;
constexpr int kFire = 2;
constexpr int kLava = 3;
constexpr int kSprite = 4;
constexpr int kRainbow = 5;
constexpr int kMagic = 6;

// Entry n - 1 is the wait after reward n: claiming reward 2 reads entry 1, 2700 s or 45 minutes.
constexpr float kOnlineWaits[] = {1200.f, 2700.f, 3600.f, 5400.f};

}  // namespace

RewardGrant RewardGrants::daily(int day) {
    switch (day) {
        case 1:
            return {.rainbow = 1, .popUps = {kRainbow}};
        case 2:
            return {.tenBall = 1, .popUps = {kTenBall}};
        case 3:
            return {.lava = 1, .popUps = {kLava}};
        case 4:
            return {.sprite = 1, .popUps = {kSprite}};
        case 5:
            return {.fire = 1, .popUps = {kFire}};
        case 6:
            return {.magic = 1, .popUps = {kMagic}};
        case 7:
            // popUps is in the order of showing and may differ from the fields, which must keep
            // RewardGrant's declaration order, as C++ asks of designated initialisers.
            return {.tenBall = 1, .sprite = 1, .magic = 1, .popUps = {kMagic, kTenBall, kSprite}};
        default:
            return {};
    }
}

RewardGrant RewardGrants::online(int reward) {
    switch (reward) {
        case 1:
            return {.tenBall = 1, .popUps = {kTenBall}};
        case 2:
            return {.lava = 1, .popUps = {kLava}};
        case 3:
            return {.sprite = 1, .popUps = {kSprite}};
        case 4:
            return {.tenBall = 1, .sprite = 1, .popUps = {kTenBall, kSprite}};
        default:
            return {};
    }
}

float RewardGrants::onlineWaitAfter(int reward) {
    return reward >= 1 && reward <= kOnlineRewards ? kOnlineWaits[reward - 1] : 0.f;
}

void RewardGrants::add(BubbleDataCenter& dc, const RewardGrant& g) {
    GameStore::get().transaction([&] {
        if (g.tenBall) dc.setTenBallNum(dc.getTenBallNum() + g.tenBall);
        if (g.lava) dc.setLavaNum(dc.getLavaNum() + g.lava);
        if (g.sprite) dc.setSpriteNum(dc.getSpriteNum() + g.sprite);
        if (g.rainbow) dc.setRainBowBallNum(dc.getRainBowBallNum() + g.rainbow);
        if (g.fire) dc.setFireBallNum(dc.getFireBallNum() + g.fire);
        if (g.magic) dc.setMagicBallNum(dc.getMagicBallNum() + g.magic);
    });
}

bool RewardGrants::claimOnline(BubbleDataCenter& dc, int reward) {
    if (reward < 1 || reward > kOnlineRewards) return false;
    const float wait = onlineWaitAfter(reward);
    // add opens its own transaction inside this one, so the store has to accept nesting. The outer
    // one groups items, index and countdown.
    GameStore::get().transaction([&] {
        add(dc, online(reward));
        // Worked out from the argument, so callers must pass the stored index. Reward 4 leads to
        // 5, kOnlineDone, which the range check above then refuses.
        dc.SetRewardItem(reward + 1);
        dc.setItemTime(wait);
        dc.setRewardItemTime(wait);
        dc.setOnlineTime(wait);
    });
    return true;
}
