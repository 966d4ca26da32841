/*
 * Covers the small game-wide helpers: paying video rewards, passing platform messages on, seeding
 * the random generator, shifting layouts and reaching the ad side. Rewards either change the
 * counts in BubbleDataCenter or post a notification for a screen to act on, and the fixture
 * collects those posts in `posted_`. The platform entry points are called directly, as the host
 * would call them. Several tests set state that is shared by the whole process, so they put in
 * place what they rely on.
 */
#include "src/common/GameUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/notify/StringObject.h"
#include "engine/ui/Layout.h"
#include "platform/PlatformBridge.h"
#include "src/app/NativeEntries.h"
#include "src/common/AdPlayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/UserDataCenter.h"
#include "src/meta/SelectLevel.h"
#include "tests/app/AppFixture.h"

namespace {

class GameUtilTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The lambda takes `name` by value, as the loop variable is gone by the time a
        // notification arrives.
        for (const char* name : {"videoreward_item", "videoreward_addlife", "videoreward_fuhuo"})
            eng::NotificationCenter::getInstance().addObserver(
                this, [this, name](eng::Ref*) { posted_.push_back(name); }, name);
    }
    static BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }

    std::vector<std::string> posted_;
};

TEST_F(GameUtilTest, VideoRewardsPayByType) {
    struct Case {
        int type;
        int gold, rainbow, fire, magic;
        std::vector<std::string> posted;
    };
    // Type 1 pays gold and posts nothing; types 3 to 5 add one ball each and post the item
    // message; types 2 and 6 only post, leaving the effect to whoever listens. 0 and 7 lie just
    // outside the range and do nothing.
    const Case cases[] = {
        {1, 1000, 0, 0, 0, {}},
        {2, 0, 0, 0, 0, {"videoreward_addlife"}},
        {3, 0, 1, 0, 0, {"videoreward_item"}},
        {4, 0, 0, 1, 0, {"videoreward_item"}},
        {5, 0, 0, 0, 1, {"videoreward_item"}},
        {6, 0, 0, 0, 0, {"videoreward_fuhuo"}},
        {0, 0, 0, 0, 0, {}},
        {7, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The counts carry over from case to case, so they are zeroed to let the table hold plain
        // totals.
        dc().setGold(0);
        dc().setRainBowBallNum(0);
        dc().setFireBallNum(0);
        dc().setMagicBallNum(0);
        posted_.clear();
        GameUtil::getVideoReward(c.type);
        EXPECT_EQ(dc().getGold(), c.gold);
        EXPECT_EQ(dc().getRainBowBallNum(), c.rainbow);
        EXPECT_EQ(dc().getFireBallNum(), c.fire);
        EXPECT_EQ(dc().getMagicBallNum(), c.magic);
        EXPECT_EQ(posted_, c.posted);
    }
}

TEST_F(GameUtilTest, ClosingAVideoPaysThePendingTypeEveryTime) {
    dc().setGold(0);
    Java_com_quarnfel_vro_AppActivity_closeVideo();  // nothing offered yet: type 0
    EXPECT_EQ(dc().getGold(), 0);
    UserDataCenter::setVideoType(1);
    Java_com_quarnfel_vro_AppActivity_closeVideo();
    // Paying does not clear the pending type, so the second close pays again: 1000 + 1000 = 2000.
    Java_com_quarnfel_vro_AppActivity_closeVideo();
    EXPECT_EQ(dc().getGold(), 2000);
    EXPECT_EQ(UserDataCenter::getVideoType(), 1);
}

TEST_F(GameUtilTest, PlatformMessagesArriveAsTextUnderJavaCallC) {
    std::vector<std::string> got;
    eng::NotificationCenter::getInstance().addObserver(
        &got,
        [&got](eng::Ref* o) {
            auto* text = dynamic_cast<eng::StringObject*>(o);
            got.push_back(text ? text->getString() : "<none>");
        },
        "Java_call_C");
    Java_com_wrenq_Orbglimmers_Orbglimmers_SendToGame(nullptr, nullptr, "ExitGame");
    // A null text still arrives as a string object, holding "", so observers need not handle a
    // missing one.
    Java_com_wrenq_Orbglimmers_Orbglimmers_SendToGame(nullptr, nullptr, nullptr);
    EXPECT_EQ(got, (std::vector<std::string>{"ExitGame", ""}));
}

TEST_F(GameUtilTest, FixedSeedReseedsTheSameWay) {
    GameUtil::setFixedSeed(99);
    GameUtil::initRandSeed();
    const long a = lrand48();
    // Seeding again restarts the sequence, so the next draw must repeat the first.
    GameUtil::initRandSeed();
    EXPECT_EQ(lrand48(), a);
    // The fixed seed outlives the test; left in place, it would override the clock in the next
    // one.
    GameUtil::setFixedSeed(std::nullopt);
}

TEST_F(GameUtilTest, TimeSeedIsMicrosecondsOfTheDayWrappedTo32Bits) {
    // The clock is held still so that the expected seed can be worked out below.
    eng::WallClock::pin(1700000000);
    GameUtil::initRandSeed();
    const long a = lrand48();
    // Widened to 64 bits before multiplying, then cut to the low 32: 1,700,000,000,000,000 becomes
    // 404,635,648. Seeding with that value must give the same first draw.
    srand48(long(uint32_t(uint64_t(1700000000) * 1000000u)));
    EXPECT_EQ(lrand48(), a);
    EXPECT_EQ(GameUtil::getCurrentTime(), 1700000000);
}

TEST_F(GameUtilTest, AdjustMovesLayoutChildrenByTheAnchorOffsetRecursively) {
    eng::RefPtr<eng::ui::Layout> root = eng::ui::Layout::create();
    root->setContentSize({200, 100});
    root->setAnchorPoint({0.5f, 0.5f});
    eng::RefPtr<eng::ui::Layout> panel = eng::ui::Layout::create();
    panel->setContentSize({40, 20});
    panel->setAnchorPoint({1.f, 0.f});
    panel->setPosition(10, 10);
    root->addChild(panel);
    eng::RefPtr<eng::Node> plain = eng::Node::create();
    plain->setContentSize({50, 50});
    plain->setAnchorPoint({0.5f, 0.5f});
    plain->setPosition(-5, 0);
    root->addChild(plain);
    eng::RefPtr<eng::Node> deep = eng::Node::create();
    deep->setPosition(1, 2);
    panel->addChild(deep);
    eng::RefPtr<eng::Node> underPlain = eng::Node::create();
    underPlain->setPosition(3, 3);
    plain->addChild(underPlain);

    // The shift is size times anchor of the parent layout. The root gives (100, 50), taking the
    // panel from (10, 10) to (110, 60) and the plain node from (-5, 0) to (95, 50). The panel
    // gives (40, 0), taking its child from (1, 2) to (41, 2).
    SelectLevel::adjustLayoutPostion(root.get());
    EXPECT_EQ(panel->getPosition(), (eng::Vec2{110, 60}));
    EXPECT_EQ(plain->getPosition(), (eng::Vec2{95, 50}));
    EXPECT_EQ(deep->getPosition(), (eng::Vec2{41, 2}));
    EXPECT_EQ(underPlain->getPosition(), (eng::Vec2{3, 3}));  // a plain node's children are left alone

    // The same holds when a plain node is the starting point: without a layout there is no shift.
    adjustLayoutPostion1(plain.get());
    EXPECT_EQ(underPlain->getPosition(), (eng::Vec2{3, 3}));
}

TEST_F(GameUtilTest, AdPlayerReachesThePlatformSide) {
    platform::PlatformBridge& bridge = platform::PlatformBridge::getInstance();
    AdPlayer::showIntersAd();
    EXPECT_EQ(bridge.interstitialsShown(), 1);
    EXPECT_TRUE(AdPlayer::hasAwardRedeo());
    bridge.setVideoAvailable(false);
    EXPECT_FALSE(AdPlayer::hasAwardRedeo());
    // The request is passed on even though no video is available, so callers ask `hasAwardRedeo()`
    // first if they need to know.
    AdPlayer::showAwardRedeo();
    EXPECT_EQ(bridge.videoRequests(), 1);
}

}  // namespace
