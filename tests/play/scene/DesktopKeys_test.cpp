// The desktop's pause on the play screen: Back, P and a pad's Start open the
// pause dialog as the settings' exit button does and close it again, and the
// window losing the focus pauses the game and holds its sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/scene/SceneFixture.h"
#include "src/common/PBGameSet.h"
#include "src/common/PauseLayer.h"

namespace {

using eng::KeyCode;

class DesktopKeysTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AudioManager::GetInstance()->init();
    }
    GameScene& playing() {
        GameScene& play = start(1);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        frames(5);
        return play;
    }
    // A press and release of `key`, dispatched.
    static void press(KeyCode key) {
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        events.queueKey(key, true);
        events.queueKey(key, false);
        frames(1);
    }
    static int pauseDialogs(const GameScene& play) {
        int n = 0;
        for (const auto& child : play.getChildren()) n += dynamic_cast<PauseLayer*>(child.get()) != nullptr;
        return n;
    }
    static int ads() { return platform::PlatformBridge::getInstance().interstitialsShown(); }
    static std::vector<std::string> audioOps() {
        std::vector<std::string> ops;
        for (const eng::AudioCall& c : audio().calls())
            if (c.op.find("ause") != std::string::npos || c.op.find("esume") != std::string::npos)
                ops.push_back(c.op);
        return ops;
    }
};

class PauseKeyTest : public DesktopKeysTest, public ::testing::WithParamInterface<KeyCode> {};

TEST_P(PauseKeyTest, OpensThePauseDialogAndClosesItAgain) {
    GameScene& play = playing();
    const int adsBefore = ads();
    press(GetParam());
    PauseLayer* pause = play.pauseDialog();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), PauseLayer::kScreenZ);
    EXPECT_EQ(ads(), adsBefore + 1) << "the interstitial the exit button asks for";
    const float settled = play.frameState().touchTimer;
    frames(10);
    EXPECT_EQ(play.frameState().touchTimer, settled) << "play is frozen";

    press(GetParam());
    EXPECT_EQ(play.pauseDialog(), nullptr) << "on its way out";
    press(GetParam());
    EXPECT_EQ(play.pauseDialog(), nullptr) << "not opened again while it leaves";
    frames(5);
    EXPECT_EQ(pauseDialogs(play), 0);
    EXPECT_GT(play.frameState().touchTimer, settled) << "play goes on";
    EXPECT_EQ(ads(), adsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeyTest, ::testing::Values(KeyCode::Back, KeyCode::P, KeyCode::PadStart));

TEST_F(DesktopKeysTest, OtherKeysDoNotPause) {
    GameScene& play = playing();
    for (KeyCode key : {KeyCode::Menu, KeyCode::Other, KeyCode::Left, KeyCode::Tab, KeyCode::PadX})
        press(key);
    EXPECT_EQ(pauseDialogs(play), 0);
}

TEST_F(DesktopKeysTest, PauseWaitsForPlayAndForTheSettingsToRespond) {
    GameScene& play = start(1);
    frames(1);
    press(KeyCode::P);
    EXPECT_EQ(pauseDialogs(play), 0) << "the opening";

    ASSERT_GE(framesUntilInput(play, 800), 0);
    frames(5);
    play.parts().settings->setPlayLocked(true);  // what the goal reached does
    press(KeyCode::P);
    EXPECT_EQ(pauseDialogs(play), 0);
    play.parts().settings->setPlayLocked(false);
    press(KeyCode::P);
    EXPECT_EQ(pauseDialogs(play), 1);
}

TEST_F(DesktopKeysTest, LosingTheFocusPausesAndHoldsTheSoundUntilItComesBack) {
    GameScene& play = playing();
    GameApplication app({});
    audio().clearCalls();
    app.applicationDidLoseFocus();
    frames(1);
    EXPECT_EQ(pauseDialogs(play), 1);
    EXPECT_TRUE(AudioManager::GetInstance()->isPaused());
    EXPECT_EQ(audioOps(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));

    app.applicationDidLoseFocus();
    frames(1);
    EXPECT_EQ(pauseDialogs(play), 1) << "one pause dialog";

    app.applicationDidGainFocus();
    frames(10);
    EXPECT_FALSE(AudioManager::GetInstance()->isPaused());
    EXPECT_EQ(audioOps(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects",
                                                    "resumeBackgroundMusic", "resumeAllEffects"}));
    EXPECT_NE(play.pauseDialog(), nullptr) << "the dialog waits for the player";
}

TEST_F(DesktopKeysTest, LosingTheFocusDuringTheOpeningOnlyHoldsTheSound) {
    GameScene& play = start(1);
    frames(1);
    GameApplication app({});
    app.applicationDidLoseFocus();
    frames(1);
    EXPECT_EQ(pauseDialogs(play), 0);
    EXPECT_TRUE(AudioManager::GetInstance()->isPaused());
    app.applicationDidGainFocus();
    EXPECT_FALSE(AudioManager::GetInstance()->isPaused());
}

TEST_F(DesktopKeysTest, FocusOffThePlayScreenLeavesTheSoundAlone) {
    eng::RefPtr<eng::Scene> other = eng::Scene::create();
    eng::Director::getInstance().runWithScene(other.get());
    frames(1);
    GameApplication app({});
    audio().clearCalls();
    app.applicationDidLoseFocus();
    app.applicationDidGainFocus();
    EXPECT_FALSE(AudioManager::GetInstance()->isPaused());
    EXPECT_TRUE(audioOps().empty());
}

}  // namespace
