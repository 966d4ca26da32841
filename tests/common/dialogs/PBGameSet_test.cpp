/*
 * Drives the folding settings panel by simulated touches and checks what the player and the rest
 * of the program would notice: open state, button pictures, click sounds, stored switches, music
 * calls, and the screen or pause dialog that follows. Tests put a dialog on a map or play screen
 * through the fixture, unfold it with its gear button, then tap the button under test. Animations
 * advance through frames(), so a test that needs the panel fully out must let enough frames pass
 * first. Store, audio and platform counters are shared state, which is why several tests compare
 * differences or put values back.
 */
#include "src/common/PBGameSet.h"

#include <gtest/gtest.h>

#include "engine/action/ActionManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "src/app/GameStart.h"
#include "src/common/PauseLayer.h"
#include "src/sim/Snapshot.h"
#include "tests/app/dialogs/DialogFixture.h"

namespace {

// The open animation runs 18 frames at 60 per second: 12 game frames.
constexpr int kFoldFrames = 14;

// Adds to the dialog fixture the steps these tests share: placing the panel, opening it,
// restarting the program on the same store, and reading which picture a switch shows.
class PBGameSetTest : public DialogTest {
protected:
    // The dialog on a running screen, as the map (z 0) or the play screen (z 20) adds it.
    PBGameSet* addTo(eng::Layer* screen, bool inPlay) {
        eng::RefPtr<PBGameSet> dialog = PBGameSet::create(inPlay);
        EXPECT_TRUE(dialog);
        screen->addChild(dialog, inPlay ? 20 : 0);
        frames(1);
        // The raw pointer outlives the local reference because the screen holds the dialog as its
        // child. It goes stale once the screen is replaced or the program restarted.
        return dialog.get();
    }
    PBGameSet* onMap() { return addTo(openScreen("SelectLevel"), false); }
    void unfold(PBGameSet* dialog) {
        tap(dialog->getGearButton());
        // Opening takes 0.3 s, which is 12 frames at 40 per second; kFoldFrames is 14, so two
        // spare frames let the panel come to rest before its buttons are tapped.
        frames(kFoldFrames);
        // A failed ASSERT returns from this helper and not from the calling test, which then runs
        // on with the failure recorded.
        ASSERT_TRUE(dialog->isOpen());
    }
    // A new process on the same store: the switches come back from it.
    void restart() {
        // Everything that may hold state in memory goes before the store is closed, and the store
        // is open again before the game and the audio manager start and read it. Dialog and audio
        // pointers taken earlier are dead afterwards, so callers must fetch them anew.
        eng::Director::destroyInstance();
        GameStart::appEnd();
        AudioManager::destroyInstance();
        GameStore::close();
        ASSERT_TRUE(scratch_.open());
        GameStart::appStart();
        AudioManager::GetInstance()->init();
    }
    // A missing child, or one that is no image view, gives an empty name, so the comparison fails
    // with a message where a null pointer would crash the test.
    static std::string logoOf(const eng::ui::Button* button) {
        auto* logo = dynamic_cast<eng::ui::ImageView*>(button->getChildByName("Image_logo"));
        return logo ? logo->getPicture().name : std::string();
    }
};

TEST_F(PBGameSetTest, StartsClosedTransparentNamedAndShowingTheSwitches) {
    PBGameSet* dialog = onMap();
    EXPECT_EQ(dialog->getName(), "PBGameSet");
    EXPECT_EQ(dialog->getOpacity(), 0);
    ASSERT_NE(dialog->getLayout(), nullptr);
    ASSERT_NE(dialog->getMusicButton(), nullptr);
    ASSERT_NE(dialog->getSoundButton(), nullptr);
    ASSERT_NE(dialog->getExitButton(), nullptr);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(dialog->isInPlay());
    EXPECT_FALSE(dialog->getLayout()->isTouchEnabled());
    EXPECT_FALSE(dialog->getExitButton()->isVisibleInTree()) << "the folded panel takes no touch";
    EXPECT_GT(dialog->getMusicButton()->getNumberOfRunningActions(), 0u) << "the wobble";
    // Music starts off and sound on in a fresh store.
    EXPECT_EQ(logoOf(dialog->getMusicButton()), PBGameSet::kMusicOff);
    EXPECT_EQ(logoOf(dialog->getSoundButton()), PBGameSet::kSoundOn);
    EXPECT_EQ(sim::mainLayerName(running()), "SelectLevel");
}

TEST_F(PBGameSetTest, TheGearTogglesAndATapBesideThePanelClosesIt) {
    PBGameSet* dialog = onMap();
    unfold(dialog);
    EXPECT_TRUE(dialog->getLayout()->isTouchEnabled());
    EXPECT_TRUE(dialog->getExitButton()->isVisibleInTree());
    // The opening tap is the first click; closing by the gear, opening again and the tap beside
    // the panel bring the count to the 4 expected at the end.
    EXPECT_EQ(clicks(), 1);
    // The clear layer does not darken or hide what it holds; the dim shows.
    EXPECT_EQ(dialog->getExitButton()->getDisplayedColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(dialog->getLayout()->getDisplayedOpacity(), PBGameSet::kOpenOpacity);

    tap(dialog->getGearButton());
    frames(kFoldFrames);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(dialog->getExitButton()->isVisibleInTree());

    unfold(dialog);
    touch(eng::TouchPhase::Began, {100, 700});
    touch(eng::TouchPhase::Ended, {100, 700});
    // Read straight after the release without waiting kFoldFrames: the open flag and the layout's
    // touch must drop as the panel starts to close, not when it has finished.
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(dialog->getLayout()->isTouchEnabled());
    EXPECT_EQ(clicks(), 4);
}

// Splits one tap into its two halves. Pressing the gear clicks but leaves the panel closed, and
// releasing far away from it neither opens the panel nor adds a second click.
TEST_F(PBGameSetTest, ClicksAtBeganActsAtEndedAndACancelledTouchDoesNothing) {
    PBGameSet* dialog = onMap();
    const eng::Vec2 gear = centreOf(*dialog->getGearButton());
    touch(eng::TouchPhase::Began, gear);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(dialog->isOpen());
    touch(eng::TouchPhase::Ended, {10, 1270});  // released outside: cancelled
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(clicks(), 1);
}

// Flips each switch from its fresh-store value, restarts, and checks that the audio manager and
// the button picture both come back flipped. For sound, before is true, so the stored value must
// be false and the logo kSoundOff.
TEST_F(PBGameSetTest, SwitchesPersistAcrossARestart) {
    struct Case {
        bool music;
        const char* key;
        bool before;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {true, "BOOL_IS_MUSIC_OPEN", false, PBGameSet::kMusicOn, PBGameSet::kMusicOff},
        {false, "BOOL_IS_SOUND_OPEN", true, PBGameSet::kSoundOn, PBGameSet::kSoundOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PBGameSet* dialog = onMap();
        unfold(dialog);
        tap(c.music ? dialog->getMusicButton() : dialog->getSoundButton());
        // The fallback passed here is the old value, so a key that was never written reads as
        // unchanged and fails the check.
        EXPECT_EQ(store().getBool(c.key, c.before), !c.before);

        restart();
        dialog = onMap();
        const AudioManager& audio = *AudioManager::GetInstance();
        EXPECT_EQ(c.music ? audio.getMusicSwitchSet() : audio.getVoiceSwitchSet(), !c.before);
        EXPECT_EQ(logoOf(c.music ? dialog->getMusicButton() : dialog->getSoundButton()),
                  c.before ? c.off : c.on);
        // Puts the old value back and lets the audio manager read it again, so the next case
        // starts from the fresh-store switches.
        store().setBool(c.key, c.before);
        AudioManager::GetInstance()->init();
    }
}

TEST_F(PBGameSetTest, MusicOnPlaysTheScreensTrackAndOffStopsItAtOnce) {
    struct Case {
        bool inPlay;
        const char* track;
    };
    for (const Case c : {Case{true, "music/Game_TongYong.mp3"}, Case{false, "music/Game_scene.mp3"}}) {
        SCOPED_TRACE(c.inPlay ? "in play" : "on the map");
        // The data centre's play flag is set along with the dialog's own, so both agree on which
        // screen's track is expected.
        dc().setInPlayScene(c.inPlay);
        PBGameSet* dialog = addTo(openScreen(c.inPlay ? "GameScene" : "SelectLevel"), c.inPlay);
        unfold(dialog);
        // Forgets the calls made while the screen opened, so the counts of 1 below belong to the
        // taps alone. The second tap leaves music off again, which is where the next case has to
        // start.
        audio_->clearCalls();
        tap(dialog->getMusicButton());
        EXPECT_EQ(audioCalls("playBackgroundMusic", c.track), 1);
        EXPECT_EQ(logoOf(dialog->getMusicButton()), PBGameSet::kMusicOn);

        tap(dialog->getMusicButton());
        EXPECT_EQ(audioCalls("stopBackgroundMusic"), 1);
        EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
        EXPECT_EQ(logoOf(dialog->getMusicButton()), PBGameSet::kMusicOff);
    }
}

TEST_F(PBGameSetTest, TurningTheSoundOffSilencesTheClicksAfterIt) {
    PBGameSet* dialog = onMap();
    unfold(dialog);
    tap(dialog->getSoundButton());
    EXPECT_FALSE(AudioManager::GetInstance()->getVoiceSwitchSet());
    // Counted after the tap on the switch itself, so it does not matter here whether that tap
    // still clicked.
    const int before = clicks();
    tap(dialog->getGearButton());
    EXPECT_EQ(clicks(), before);
}

TEST_F(PBGameSetTest, ExitOnTheMapGoesToTheTitle) {
    PBGameSet* dialog = onMap();
    unfold(dialog);
    tap(dialog->getExitButton());
    frames(1);
    EXPECT_EQ(sim::mainLayerName(running()), "StartLayer");
}

TEST_F(PBGameSetTest, ExitInPlayOpensThePauseDialogAndStaysOnTheScreen) {
    eng::Layer* screen = openScreen("GameScene");
    PBGameSet* dialog = addTo(screen, true);
    unfold(dialog);
    tap(dialog->getExitButton());
    frames(1);
    // The play screen must be the same object as before, not a new one of the same name: the pause
    // dialog lies over it and the level goes on existing.
    EXPECT_EQ(running()->getChildByName("GameScene"), screen);
    auto* pause = dynamic_cast<PauseLayer*>(screen->getChildByName("PauseLayer"));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), PauseLayer::kScreenZ);
    EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), 1);
}

// Walks the conditions one at a time: in play, touch on and not locked opens the dialog, and
// changing any one of them must make openPause return false with no dialog and no ad.
TEST_F(PBGameSetTest, OpenPauseOpensWhatTheExitButtonOpensOnlyWhenItWouldAct) {
    struct Case {
        const char* name;
        bool inPlay;
        bool touchOn;
        bool locked;
        bool opens;
    };
    const Case cases[] = {
        {"in play", true, true, false, true},
        {"held off", true, false, false, false},
        {"play locked", true, true, true, false},
        {"on the map", false, true, false, false},
    };
    for (const Case& c : cases) {
        eng::Layer* screen = openScreen(c.inPlay ? "GameScene" : "SelectLevel");
        PBGameSet* dialog = addTo(screen, c.inPlay);
        dialog->setCannotouch(c.touchOn);
        dialog->setPlayLocked(c.locked);
        // The ad count carries on from case to case, so each case checks the increase: one more
        // when the dialog opens, none otherwise.
        const int ads = platform::PlatformBridge::getInstance().interstitialsShown();
        EXPECT_EQ(dialog->openPause(), c.opens) << c.name;
        auto* pause = dynamic_cast<PauseLayer*>(screen->getChildByName("PauseLayer"));
        EXPECT_EQ(pause != nullptr, c.opens) << c.name;
        if (pause) {
            EXPECT_EQ(pause->getLocalZOrder(), PauseLayer::kScreenZ);
        }
        EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), ads + (c.opens ? 1 : 0))
            << c.name;
        EXPECT_EQ(sim::mainLayerName(running()), c.inPlay ? "GameScene" : "SelectLevel") << c.name;
        EXPECT_EQ(clicks(), 0) << "no touch, no click";
    }
}

TEST_F(PBGameSetTest, HeldOffButtonsNeitherClickNorAct) {
    PBGameSet* dialog = addTo(openScreen("GameScene"), true);
    dialog->setCannotouch(false);
    tap(dialog->getGearButton());
    frames(kFoldFrames);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(clicks(), 0);
    // Letting go of the hold must bring the same dialog back to life, so a hold that broke the
    // buttons for good would fail in unfold.
    dialog->setCannotouch(true);
    unfold(dialog);
}

// Once the goal is reached the exit must not give the won level up.
TEST_F(PBGameSetTest, APlayLockFoldsThePanelAndKeepsEveryButtonStillUntilPlayRunsAgain) {
    eng::Layer* screen = openScreen("GameScene");
    PBGameSet* dialog = addTo(screen, true);
    unfold(dialog);
    // Taken while the panel is out. After the lock folds it the button is hidden, and the touches
    // below go to the spot where the player last saw it.
    const eng::Vec2 exit = centreOf(*dialog->getExitButton());

    dialog->setPlayLocked(true);
    EXPECT_TRUE(dialog->isPlayLocked());
    EXPECT_FALSE(dialog->isOpen());
    frames(kFoldFrames);
    // Counted once the lock has folded the panel, so both the touch at the old exit spot and the
    // tap on the gear must leave it unchanged.
    const int before = clicks();
    touch(eng::TouchPhase::Began, exit);
    touch(eng::TouchPhase::Ended, exit);
    tap(dialog->getGearButton());
    frames(kFoldFrames);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(screen->getChildByName("PauseLayer"), nullptr);
    EXPECT_EQ(clicks(), before);

    dialog->setPlayLocked(false);
    unfold(dialog);
    tap(dialog->getExitButton());
    EXPECT_NE(screen->getChildByName("PauseLayer"), nullptr);
}

// Calls closeNow from four starting states and expects the same folded result at once, with no
// frame run in between. Three frames are well short of the 12 the opening takes, and -1 skips the
// gear tap so that the panel has never been opened.
TEST_F(PBGameSetTest, CloseNowFoldsThePanelAwayWithoutWaitingForTheAnimation) {
    struct Case {
        const char* what;
        int foldFrames;  // frames of the fold-out run before
        bool frozen;     // the screen's actions paused, as under the pause dialog
    };
    for (const Case c :
         {Case{"open", kFoldFrames, false}, Case{"still folding out", 3, false},
          Case{"open on a frozen screen", kFoldFrames, true}, Case{"already folded", -1, false}}) {
        eng::Layer* screen = openScreen("GameScene");
        PBGameSet* dialog = addTo(screen, true);
        if (c.foldFrames >= 0) {
            tap(dialog->getGearButton());
            frames(c.foldFrames);
        }
        eng::ActionManager& actions = eng::Director::getInstance().getActionManager();
        std::vector<eng::Node*> frozen;
        // With the actions paused, a close that relied on an animation could not finish, so this
        // case shows that closeNow sets the folded state directly.
        if (c.frozen) frozen = actions.pauseAllRunningActions();
        dialog->closeNow();
        EXPECT_FALSE(dialog->isOpen()) << c.what;
        EXPECT_FALSE(dialog->isFolding()) << c.what;
        EXPECT_FALSE(dialog->getLayout()->isTouchEnabled()) << c.what;
        EXPECT_FALSE(dialog->getExitButton()->isVisibleInTree()) << c.what << ": the panel is folded";
        // Runs past the length of a whole fold, so an opening animation left behind by closeNow
        // would have time to bring the panel back and be caught.
        frames(kFoldFrames);
        EXPECT_FALSE(dialog->getExitButton()->isVisibleInTree()) << c.what;
        actions.resumeTargets(frozen);
    }
}

TEST_F(PBGameSetTest, LeavingTheSceneStopsTheFolding) {
    PBGameSet* dialog = onMap();
    tap(dialog->getGearButton());
    EXPECT_TRUE(dialog->isFolding());
    // Leaving the parent drops the scene's hold on the dialog; this reference keeps it alive so
    // that isFolding can still be asked.
    eng::RefPtr<PBGameSet> keep(dialog);
    dialog->removeFromParent();
    EXPECT_FALSE(dialog->isFolding());
}

}  // namespace
