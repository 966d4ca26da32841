/*
 * Exercises the audio manager singleton and checks which calls it passes to the sound engine, read
 * back from the recording `audio_` that the fixture supplies. Effects are addressed by table id
 * and music by track number, each behind its own on/off switch. The switches are mirrored in
 * BubbleDataCenter, so some tests store a flag there before `init()` to start with music on. On
 * top of the switches lies a pause that holds effects and music together.
 */
#include "src/common/AudioManager.h"

#include <gtest/gtest.h>

#include "src/data/BubbleDataCenter.h"
#include "tests/app/AppFixture.h"

namespace {

class AudioManagerTest : public AppTest {
protected:
    static AudioManager& audio() { return *AudioManager::GetInstance(); }
    // Counts over everything recorded since the last `clearCalls()`; each comparison adds 0 or 1.
    int count(const std::string& op) const {
        int n = 0;
        for (const eng::AudioCall& c : audio_->calls()) n += c.op == op;
        return n;
    }
    // Needs at least one recorded call, as `back()` on an empty list is undefined.
    const eng::AudioCall& last() const { return audio_->calls().back(); }
};

TEST_F(AudioManagerTest, FreshInstallHasSoundOnAndMusicOff) {
    audio().init();
    EXPECT_TRUE(audio().getVoiceSwitchSet());
    EXPECT_FALSE(audio().getMusicSwitchSet());
    EXPECT_EQ(audio().soundCount(), 72u);
    EXPECT_EQ(audio().lastHandle(0), AudioManager::kNoHandle);
}

TEST_F(AudioManagerTest, TableIdsNameTheirFiles) {
    audio().init();
    EXPECT_EQ(audio().soundFile(0), "sfx_ball_swipe.mp3");
    EXPECT_EQ(audio().soundFile(33), "sfx_click_generic.mp3");
    // Two ids may share one file, so a file name does not lead back to a single id.
    EXPECT_EQ(audio().soundFile(56), audio().soundFile(33));
    EXPECT_EQ(audio().soundFile(71), "sfx_swipe_in.mp3");
    // 72 is the first id past the end (valid ids run from 0 to 71) and gives an empty name.
    EXPECT_EQ(audio().soundFile(72), "");
}

TEST_F(AudioManagerTest, InitSoundPreloadsOneFilePerCallInOrder) {
    audio().initSound();  // before init: nothing to preload
    EXPECT_EQ(count("preloadEffect"), 0);
    audio().init();
    // Two calls more than the table has entries: the last two must add nothing, so the count stays
    // at 72.
    for (int i = 0; i < 74; ++i) audio().initSound();
    ASSERT_EQ(count("preloadEffect"), 72);
    EXPECT_EQ(audio_->calls()[0].path, "sfx_ball_swipe.mp3");
    EXPECT_EQ(audio_->calls()[71].path, "sfx_swipe_in.mp3");
}

TEST_F(AudioManagerTest, PlaySoundRemembersTheHandleAndStopUsesIt) {
    audio().init();
    audio().playSoundByTag(36, true);
    // Taken as a copy, because the stop below appends another call and `last()` would then mean
    // that one.
    const eng::AudioCall play = last();
    EXPECT_EQ(play.op, "playEffect");
    EXPECT_EQ(play.path, "sfx_feedback_hotpot_loop.mp3");
    EXPECT_TRUE(play.loop);
    EXPECT_EQ(play.pitch, 1.f);
    EXPECT_EQ(play.pan, 0.f);
    EXPECT_EQ(play.gain, 1.f);
    EXPECT_EQ(audio().lastHandle(36), play.handle);
    audio().stopSoundByTag(36);
    EXPECT_EQ(last().op, "stopEffect");
    EXPECT_EQ(last().handle, play.handle);
}

TEST_F(AudioManagerTest, SoundSwitchOffPlaysNothingAndKeepsHandles) {
    audio().init();
    audio().setVoiceSwitchSet(false);
    audio().playSoundByTag(33);
    EXPECT_EQ(count("playEffect"), 0);
    EXPECT_EQ(audio().lastHandle(33), AudioManager::kNoHandle);
    // The sound switch is stored as the effect flag.
    EXPECT_FALSE(BubbleDataCenter::getInstance()->getEffectFlag());
}

TEST_F(AudioManagerTest, UnknownIdsAreIgnored) {
    audio().init();
    // Both edges of the range, -1 and 72, plus an id far outside it.
    for (int id : {-1, 72, 500}) {
        audio().playSoundByTag(id);
        audio().stopSoundByTag(id);
    }
    audio().playMusicByID(7);
    // This also shows that `init()` by itself makes no engine call.
    EXPECT_TRUE(audio_->calls().empty());
}

TEST_F(AudioManagerTest, TrackAskedWhileMusicIsOffStartsWhenSwitchedOn) {
    audio().init();
    // Music is off on a fresh install, so the request is only remembered as the current track; the
    // switch below starts it.
    audio().playMusicByID(3);
    EXPECT_EQ(count("playBackgroundMusic"), 0);
    EXPECT_EQ(audio().currentTrack(), 3);
    audio().setMusicSwitch(true);
    ASSERT_EQ(count("playBackgroundMusic"), 1);
    EXPECT_EQ(last().path, "music/Game_scene.mp3");
    EXPECT_TRUE(last().loop);
    // The names cross here: the stored voice flag belongs to the music switch, while
    // `setVoiceSwitchSet` governs effects.
    EXPECT_TRUE(BubbleDataCenter::getInstance()->getVoiceFlag());
}

TEST_F(AudioManagerTest, SameTrackTwiceDoesNotRestartButAfterOffAndOnItDoes) {
    BubbleDataCenter::getInstance()->setVoiceFlag(true);
    audio().init();
    audio().playMusicByID(2);
    audio().playMusicByID(2);
    EXPECT_EQ(count("playBackgroundMusic"), 1);
    // Switching off must also end the "already playing" state, or track 2 would be taken for a
    // repeat and stay silent when music returns.
    audio().setMusicSwitch(false);
    EXPECT_EQ(count("stopBackgroundMusic"), 1);
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().setMusicSwitch(true);
    EXPECT_EQ(count("playBackgroundMusic"), 2);
}

TEST_F(AudioManagerTest, SwitchingMusicOnPicksTheScreensTrack) {
    struct Case {
        bool inPlay;
        const char* file;
    };
    for (Case c : {Case{true, "music/Game_TongYong.mp3"}, Case{false, "music/Game_scene.mp3"}}) {
        // A new instance has no track left from the previous case, so the choice rests on the
        // in-play flag alone.
        AudioManager::destroyInstance();
        audio_->clearCalls();
        BubbleDataCenter::getInstance()->setInPlayScene(c.inPlay);
        audio().setMusicSwitch(true);
        ASSERT_FALSE(audio_->calls().empty());
        EXPECT_EQ(last().path, c.file);
    }
}

TEST_F(AudioManagerTest, JinglesPlayOnce) {
    BubbleDataCenter::getInstance()->setVoiceFlag(true);
    audio().init();
    audio().playMusicByID(0);
    EXPECT_EQ(last().path, "music/Game_Win_KVD5_DEF.mp3");
    // Tracks 0 and 1 run once, unlike track 3, which is started with loop set.
    EXPECT_FALSE(last().loop);
    audio().playMusicByID(1);
    EXPECT_EQ(last().path, "music/Game_Lost_KVD5_DEF.mp3");
    EXPECT_FALSE(last().loop);
}

TEST_F(AudioManagerTest, PauseAllHoldsMusicAndEffectsOnceAndResumeAllLetsThemGo) {
    audio().init();
    audio().resumeAll();
    EXPECT_TRUE(audio_->calls().empty()) << "nothing held";
    audio().pauseAll();
    audio().pauseAll();
    EXPECT_TRUE(audio().isPaused());
    EXPECT_EQ(count("pauseBackgroundMusic"), 1);
    EXPECT_EQ(count("pauseAllEffects"), 1);
    audio().resumeAll();
    audio().resumeAll();
    EXPECT_FALSE(audio().isPaused());
    EXPECT_EQ(count("resumeBackgroundMusic"), 1);
    EXPECT_EQ(count("resumeAllEffects"), 1);
}

TEST_F(AudioManagerTest, WhileHeldNoEffectStartsAndNewMusicWaitsHeld) {
    BubbleDataCenter::getInstance()->setVoiceFlag(true);
    audio().init();
    audio().pauseAll();
    // Drops the pause calls made by `pauseAll()`, so that indexes 0 and 1 below belong to the new
    // track.
    audio_->clearCalls();
    audio().playSoundByTag(33);
    EXPECT_EQ(count("playEffect"), 0);
    // The track is started and paused straight away, which leaves `resumeAll()` something to
    // continue.
    audio().playMusicByID(2);
    ASSERT_EQ(audio_->calls().size(), 2u);
    EXPECT_EQ(audio_->calls()[0].op, "playBackgroundMusic");
    EXPECT_EQ(audio_->calls()[1].op, "pauseBackgroundMusic");
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio().resumeAll();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio().playSoundByTag(33);
    // Exactly one: the effect asked for during the hold was dropped, not queued for later.
    EXPECT_EQ(count("playEffect"), 1);
}

}  // namespace
