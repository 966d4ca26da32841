// The exit and about dialogs, opened on the title of a launched game the way
// a player opens them: the platform's "ExitGame" message and the about button.
#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "engine/ui/Helper.h"
#include "src/app/CAboutLayer.h"
#include "src/app/ExitGame.h"
#include "src/app/GameApplication.h"
#include "src/common/DialogFactory.h"
#include "src/common/RecieveFromAndroid.h"
#include "tests/app/dialogs/DialogFixture.h"

namespace {

class TitleDialogsTest : public DialogTest {
protected:
    // The application is launched after the base class has set up the content and the store, and
    // one frame is run so that the title is on screen before a test looks for it.
    void SetUp() override {
        DialogTest::SetUp();
        GameApplication::Settings settings;
        settings.resourceDirs = ogtest::gameContent();
        app_ = std::make_unique<GameApplication>(settings);
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        AudioManager::GetInstance()->init();
        frames(1);
    }
    void TearDown() override {
        // The director goes first, taking the running title and its dialogs along, then the
        // application. The two dialog makers are held statically by DialogFactory and would
        // otherwise stay set for the next test.
        eng::Director::destroyInstance();
        app_.reset();
        DialogFactory::setExitDialog(nullptr);
        DialogFactory::setAboutDialog(nullptr);
        DialogTest::TearDown();
    }
    eng::Node* title() const { return running()->getChildByName("StartLayer"); }
    ExitGame* openExit() {
        // The back key is answered over the following frames, so the dialog can be looked up only
        // after these. The cast gives null if no ExitGame stands under the tag, which callers
        // check.
        platform::PlatformBridge::getInstance().backKey();
        frames(2);
        return dynamic_cast<ExitGame*>(title()->getChildByTag(RecieveFromAndroid::kExitDialogTag));
    }

    std::unique_ptr<GameApplication> app_;
};

TEST_F(TitleDialogsTest, ThePlatformsExitMessageOpensTheExitDialogOverTheTitle) {
    ExitGame* dialog = openExit();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 5);
    EXPECT_EQ(dialog->getName(), "ExitGame");
    // Read two frames after the key, while the dialog is still growing; 12 frames later the scale
    // has to be exactly 1.
    EXPECT_LT(dialog->getScaleX(), 1.f) << "popping in";
    ASSERT_NE(dialog->getLayout(), nullptr);
    ASSERT_NE(dialog->getYesButton(), nullptr);
    ASSERT_NE(dialog->getNoButton(), nullptr);
    // The backdrop has to be the first child, so that it is drawn behind the rest of the dialog.
    auto* backdrop = dynamic_cast<eng::ColorLayer*>(dialog->getChildren().front().get());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getOpacity(), ExitGame::kBackdropOpacity);
    EXPECT_FLOAT_EQ(backdrop->getScale(), ExitGame::kBackdropScale);

    frames(12);
    EXPECT_FLOAT_EQ(dialog->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(dialog->getScaleY(), 1.f);
    EXPECT_GT(dialog->getNoButton()->getNumberOfRunningActions(), 0u) << "the wobble";
    eng::Node* panel = eng::ui::Helper::seekNodeByName(dialog->getLayout(), "Panel_1");
    ASSERT_NE(dialog->getOwl(), nullptr);
    EXPECT_EQ(dialog->getOwl()->getParent(), panel);
    EXPECT_EQ(dialog->getOwl()->getLocalZOrder(), ExitGame::kOwlZ);
    const eng::Size size = panel->getContentSize();
    // The owl sits 50 above the middle of its panel: on a panel of 600 by 400 that would be 300,
    // 250.
    EXPECT_EQ(dialog->getOwl()->getPosition(), (eng::Vec2{size.width / 2, size.height / 2 + 50.f}));
}

TEST_F(TitleDialogsTest, StayClosesTheExitDialogAndQuitOnlyClicks) {
    ExitGame* dialog = openExit();
    ASSERT_NE(dialog, nullptr);
    frames(12);
    // This reference keeps the dialog alive after the title lets go of it, so its parent can still
    // be read at the end.
    eng::RefPtr<ExitGame> keep(dialog);

    // The yes button plays its click and leaves the dialog where it is.
    tap(dialog->getYesButton());
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(dialog->getParent(), title());

    // The two halves of the tap are sent apart: the click sounds when the touch begins, and the
    // dialog closes when it ends.
    const eng::Vec2 no = centreOf(*dialog->getNoButton());
    touch(eng::TouchPhase::Began, no);
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(dialog->getParent(), title()) << "acts at ended";
    touch(eng::TouchPhase::Ended, no);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(title()->getChildByTag(RecieveFromAndroid::kExitDialogTag), nullptr);
}

TEST_F(TitleDialogsTest, TheAboutButtonOpensTheAboutDialogAndItsButtonClosesIt) {
    tap(eng::ui::Helper::seekWidgetByName(title(), "Button_zireRovu_about"));
    auto* about = dynamic_cast<CAboutLayer*>(title()->getChildByName("CAboutLayer"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->getLocalZOrder(), 5);
    ASSERT_NE(about->getExitButton(), nullptr);
    // Counted after the dialog has opened, since the tap that opened it may have clicked too.
    const int before = clicks();

    tap(about->getExitButton());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(title()->getChildByName("CAboutLayer"), nullptr);
}

TEST_F(TitleDialogsTest, TheAboutDialogSwallowsTouchesMeantForTheTitle) {
    tap(eng::ui::Helper::seekWidgetByName(title(), "Button_zireRovu_about"));
    ASSERT_NE(title()->getChildByName("CAboutLayer"), nullptr);
    // The second tap goes to the same spot while the dialog covers it. If it reached the title's
    // button, another dialog would be added and the count below would be 2.
    tap(eng::ui::Helper::seekWidgetByName(title(), "Button_zireRovu_about"));
    int dialogs = 0;
    for (const eng::RefPtr<eng::Node>& child : title()->getChildren())
        dialogs += dynamic_cast<CAboutLayer*>(child.get()) != nullptr;
    EXPECT_EQ(dialogs, 1);
}

}  // namespace
