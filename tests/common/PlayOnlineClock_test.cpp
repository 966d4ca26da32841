#include "src/common/PlayOnlineClock.h"

#include <gtest/gtest.h>

#include "src/data/BubbleDataCenter.h"
#include "tests/common/CommonFixture.h"

namespace {

class PlayOnlineClockTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        // The maker captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        PlayOnlineClock::setDialogMaker([this]() -> eng::RefPtr<eng::Node> {
            ++made_;
            eng::RefPtr<eng::Node> dialog = eng::Node::create();
            dialog->setName("onlineLayer");
            return dialog;
        });
    }
    void TearDown() override {
        PlayOnlineClock::setDialogMaker(nullptr);
        CommonTest::TearDown();
    }
    static BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }
    int made_ = 0;
};

TEST_F(PlayOnlineClockTest, RunsDownAndSavesEvery601stCall) {
    dc().SetRewardItem(2);
    dc().setItemTime(100.f);
    // 600 x 0.025 = 15 seconds, leaving 85 of 100, with nothing saved so far.
    for (int i = 0; i < 600; ++i) PlayOnlineClock::tick(*screen_, 0.025f, true);
    EXPECT_NEAR(dc().getItemTime(), 85.f, 1e-3);
    EXPECT_FLOAT_EQ(dc().GetOnlineTime(), 0.f);
    // The 601st call saves the time after its own step: 100 - 15.025 = 84.975.
    PlayOnlineClock::tick(*screen_, 0.025f, true);
    EXPECT_NEAR(dc().GetOnlineTime(), 84.975f, 1e-3);
    EXPECT_EQ(made_, 0);
}

// When the countdown has run out, the reward's dialog opens once, and only
// at a quiet moment with nothing else open.
TEST_F(PlayOnlineClockTest, OpensTheDueRewardOnceAtAQuietMoment) {
    struct Case {
        const char* what;
        int reward;
        bool quiet, dialogOpen, shownBefore;
        bool opens;
    };
    const Case cases[] = {
        {"due and quiet", 1, true, false, false, true},
        {"a shot in flight", 1, false, false, false, false},
        {"another dialog open", 3, true, true, false, false},
        {"popped up before today", 2, true, false, true, false},
        {"all four taken", 5, true, false, false, false},
        {"never set", -1, true, false, false, false},
    };
    for (const Case& c : cases) {
        made_ = 0;
        // The shown flags persist between cases; one left set would keep a later dialog from
        // opening.
        for (uint8_t k = 1; k <= 4; ++k) dc().clearOnLineFlag(k);
        dc().SetRewardItem(c.reward);
        dc().setItemTime(0.f);
        dc().setShow_Win(c.dialogOpen);
        if (c.shownBefore) dc().setOnLineFlag(uint8_t(c.reward));
        PlayOnlineClock::tick(*screen_, 0.025f, c.quiet);
        // The second tick meets the same expired countdown and must not open another dialog.
        PlayOnlineClock::tick(*screen_, 0.025f, c.quiet);
        EXPECT_EQ(made_, c.opens ? 1 : 0) << c.what;
        eng::Node* dialog = screen_->getChildByName("onlineLayer");
        EXPECT_EQ(dialog != nullptr, c.opens) << c.what;
        if (dialog) {
            EXPECT_EQ(dialog->getLocalZOrder(), PlayOnlineClock::kDialogZ) << c.what;
            EXPECT_TRUE(dc().getOnLineFlag(uint8_t(c.reward))) << c.what;
            // Removed so that the next case's search by name can't find this one.
            dialog->removeFromParent();
        }
        dc().setShow_Win(false);
    }
}

}  // namespace
