// A kill at any write of a day check, a daily claim, an online claim or a
// gate payment leaves all of its changes or none.
#include <gtest/gtest.h>

#include <functional>

#include "src/meta/AndroidLockLevel.h"
#include "src/meta/DayCheck.h"
#include "src/meta/LoginReward.h"
#include "src/meta/RewardGrants.h"
#include "support/KillPoints.h"
#include "tests/meta/rewards/RewardsFixture.h"

namespace {

// The fixture's pinned clock.
constexpr int64_t kNow = 1700000000;

// Finds the map through the running scene, because the functions in the case table stand outside
// the fixture. The result is null if the scene has no child of that name and type.
SelectLevel* theMap() {
    return dynamic_cast<SelectLevel*>(
        eng::Director::getInstance().getRunningScene()->getChildByName("SelectLevel"));
}

// The event should do only the work under test, since a kill is tried at each write it makes;
// everything it relies on belongs in setUp.
struct KillCase {
    const char* what;
    std::function<void()> setUp;  // in the test's own process
    std::function<void()> event;  // killed at each of its writes
};

class RewardKillsTest : public RewardsTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(RewardKillsTest, AKillAtAnyWriteLeavesAllOrNothing) {
    const KillCase& c = GetParam();
    // The cases use kNow while the map runs on the fixture's clock, so the two must agree or the
    // day and gate times would not fit.
    ASSERT_EQ(kNow, kEpoch);
    openMap();
    c.setUp();
    const ogtest::KillPoints k = ogtest::killAtEveryWrite(scratch_.folder().string(), c.event);
    // An event that changed nothing, or wrote nothing, would pass the loop below without proving
    // anything. These two checks rule that out.
    EXPECT_NE(k.before, k.completed) << c.what;
    ASSERT_FALSE(k.killed.empty()) << c.what;
    // Each kill must leave the state from before the event or the one after its full run; a
    // mixture of the two fails. The message counts writes from 1.
    for (size_t i = 0; i < k.killed.size(); ++i)
        EXPECT_TRUE(k.killed[i] == k.before || k.killed[i] == k.completed) << c.what << ", write " << i + 1;
}

// All seven days are claimed and the last claim is exactly one day old, so the day check meets a
// new day after a full week.
void claimedWeek() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.setDailyDay(7);
    dc.SetRailyRewardState(2);
    for (uint8_t d = 1; d <= 7; ++d) dc.setDailyRewardFlag(d);
    dc.setDailyRewardTime(kNow - 86400);
}

// The coins are there for pay() to spend, and the gate's lock time starts at kNow, so the gate is
// still waiting when it is paid.
void onGate1WithCoins() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.setGold(7000);
    GameStore::get().setInt("INT_INT_UNLOCK_NUM", 13);
    dc.starLockTime(kNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardKillsTest,
    ::testing::Values(KillCase{"the day check", claimedWeek,
                               [] { DayCheck::run(*BubbleDataCenter::getInstance(), kNow); }},
                      KillCase{"a daily claim", [] {},
                               [] {
                                   // The dialog is built inside the event, so each run claims
                                   // through a dialog of its own.
                                   eng::RefPtr<LoginReward> daily = LoginReward::createReward(1);
                                   theMap()->addChild(daily);
                                   daily->claim();
                               }},
                      KillCase{"an online claim", [] { BubbleDataCenter::getInstance()->SetRewardItem(3); },
                               [] { RewardGrants::claimOnline(*BubbleDataCenter::getInstance(), 3); }},
                      KillCase{"a gate payment", onGate1WithCoins, [] {
                                   eng::RefPtr<AndroidLockLevel> gate = AndroidLockLevel::CreateJar(1);
                                   theMap()->addChild(gate);
                                   gate->pay();
                               }}));

}  // namespace
