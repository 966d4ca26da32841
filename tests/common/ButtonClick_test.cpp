/*
 * Checks the helper that button callbacks ask whether to act on a touch phase. The press plays the
 * click and the release gives true, so one handler can receive every phase and still act once per
 * tap.
 */
#include "src/common/ButtonClick.h"

#include <gtest/gtest.h>

#include "engine/ui/Helper.h"
#include "src/common/AudioManager.h"
#include "src/common/DialogShell.h"
#include "tests/common/CommonFixture.h"

namespace {

using eng::ui::TouchEventType;

class ButtonClickTest : public CommonTest {};

TEST_F(ButtonClickTest, ClicksOnBeganAndActsOnEndedOnly) {
    struct Case {
        TouchEventType type;
        int clicks;
        bool acts;
    };
    for (const Case& c : {Case{TouchEventType::BEGAN, 1, false}, Case{TouchEventType::MOVED, 0, false},
                          Case{TouchEventType::ENDED, 0, true}, Case{TouchEventType::CANCELED, 0, false}}) {
        // The click count keeps growing over the cases, so each case compares the difference.
        const int before = clicks();
        EXPECT_EQ(ButtonClick::acts(c.type), c.acts) << int(c.type);
        EXPECT_EQ(clicks() - before, c.clicks) << int(c.type);
    }
}

TEST_F(ButtonClickTest, PlayIsTheClickEffect) {
    ButtonClick::play();
    EXPECT_EQ(clicks(), 1);
    // Equal totals mean that the one effect played was the click and nothing else.
    EXPECT_EQ(audioCalls("playEffect"), 1);
}

TEST_F(ButtonClickTest, AMutedGameStillActs) {
    AudioManager::GetInstance()->setVoiceSwitchSet(false);
    EXPECT_FALSE(ButtonClick::acts(TouchEventType::BEGAN));
    // The answer does not depend on the sound switch; muting removes only the click.
    EXPECT_TRUE(ButtonClick::acts(TouchEventType::ENDED));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ButtonClickTest, AFullTapClicksOnceAndActsOnce) {
    eng::Node* layout = DialogShell::addLayout(*screen_, kPanel);
    ASSERT_NE(layout, nullptr);
    int acted = 0;
    // The callback runs for each phase: BEGAN adds 0 and clicks, ENDED adds 1, giving one of each.
    DialogShell::wireButton(eng::ui::Helper::seekNodeByName(layout, "Button_close"),
                            [&acted](eng::ui::Widget*, TouchEventType t) { acted += ButtonClick::acts(t); });
    tap(eng::ui::Helper::seekNodeByName(layout, "Button_close"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(acted, 1);
}

}  // namespace
