/*
 * Turns effect and track numbers into file names and passes them to the audio engine, subject to
 * the player's two switches and the pause flag. init has to run before effects: it fills the table
 * and sizes the handle list to match, and until then soundCount_ is 0, so inTable refuses every
 * id. After that, initSound walks the table one file per call. Music runs from playMusicByID into
 * playMusic, and the two use currentTrack_ and musicPlaying_ to tell whether a request is new.
 */
#include "src/common/AudioManager.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "src/data/BubbleDataCenter.h"

namespace {

// A function-local static is built on first use, so the holder is ready however early GetInstance
// is called.
std::unique_ptr<AudioManager>& slot() {
    static std::unique_ptr<AudioManager> manager;
    return manager;
}

// Whether each track loops: the two jingles play once.
constexpr bool kTrackLoops[] = {false, false, true, true};

}  // namespace

AudioManager* AudioManager::GetInstance() {
    if (!slot()) slot().reset(new AudioManager());
    return slot().get();
}

// Pointers obtained from GetInstance earlier are dead after this. The next GetInstance builds a
// manager with an empty table, which needs init again before it plays effects.
void AudioManager::destroyInstance() { slot().reset(); }

// An effect's number is its position here, so inserting, removing or moving an entry renumbers
// those after it. kClickSound relies on index 33 being sfx_click_generic.mp3; the same file stands
// again at 56, so both numbers sound alike.
const std::vector<std::string>& AudioManager::effectFiles() {
    static const std::vector<std::string> files = {
        "sfx_ball_swipe.mp3",
        "sfx_launcher_shoot_ball.mp3",
        "sfx_ball_bounce_wall.mp3",
        "sfx_ball_bounce_wall_2.mp3",
        "sfx_ball_bounce_wall_3.mp3",
        "sfx_ball_bounce1_spider.mp3",
        "sfx_ball_bounce2_spider.mp3",
        "sfx_ball_bounce3_spider.mp3",
        "game_sfx_sfx_ball_bounce4_spider.mp3",
        "game_sfx_sfx_ball_bounce5_spider.mp3",
        "game_sfx_sfx_ball_bounce6_spider.mp3",
        "game_sfx_sfx_ball_bounce7_spider.mp3",
        "sfx_ball_bounce_bucket_1.mp3",
        "sfx_ball_bounce_bucket_2.mp3",
        "sfx_ball_enter_bucket_1.mp3",
        "sfx_ball_enter_bucket_2.mp3",
        "sfx_ball_enter_bucket_3.mp3",
        "sfx_ball_hit_no_match.mp3",
        "sfx_ball_hit_few_x_times.mp3",
        "sfx_ball_hit_more_5.mp3",
        "sfx_ball_hit_more_8.mp3",
        "sfx_spider_any_out.mp3",
        "sfx_spider_blue_in.mp3",
        "sfx_spider_yellow_in.mp3",
        "sfx_spider_green_in.mp3",
        "sfx_get_star1.mp3",
        "sfx_get_star2.mp3",
        "sfx_get_star3.mp3",
        "sfx_5movs_left.mp3",
        "sfx_lightning.mp3",
        "sfx_blocker_blackhole.mp3",
        "sfx_black_hole_absorb_bubble.mp3",
        "sfx_powerup_lineblast.mp3",
        "sfx_click_generic.mp3",
        "sfx_popup_open.mp3",
        "sfx_feedback_hotpot.mp3",
        "sfx_feedback_hotpot_loop.mp3",
        "game_sfx_sfx_launcher_intro.mp3",
        "sfx_star_gui_counter_pling.mp3",
        "sfx_spawn_booster.mp3",
        "sfx_shoot_booster.mp3",
        "sfx_booster_destroyed.mp3",
        "sfx_wheel_creak1.mp3",
        "sfx_wheel_creak2.mp3",
        "sfx_batflapping.mp3",
        "sfx_blocker_bubble_zombie.mp3",
        "sfx_extraBubbleHelper_hit.mp3",
        "sfx_hitmode_shield_breaking.mp3",
        "sfx_hitMode_change_shield_color.mp3",
        "sfx_gear_movement.mp3",
        "sfx_fairy_potion.mp3",
        "sfx_fairy_potion_transform.mp3",
        "sfx_falling_meteorite.mp3",
        "sfx_meteorite_impact.mp3",
        "sfx_potion_appear.mp3",
        "sfx_oracle_potion_effect.mp3",
        "sfx_click_generic.mp3",
        "sfx_winstar.mp3",
        "sfx_explosion.mp3",
        "sfx_padlock_explosion.mp3",
        "ComboEnd1_cn.mp3",
        "ComboEnd2_cn.mp3",
        "ComboEnd3_cn.mp3",
        "ComboEnd4_cn.mp3",
        "Firework3.mp3",
        "item.mp3",
        "YouWin_cn.mp3",
        "Ice.mp3",
        "sfx_pass.mp3",
        "lose1.mp3",
        "sfx_morgana_laugh_2.mp3",
        "sfx_swipe_in.mp3",
    };
    return files;
}

// The position is the track number and also the index into kTrackLoops, so a new track needs an
// entry in both arrays.
const std::vector<std::string>& AudioManager::trackFiles() {
    static const std::vector<std::string> files = {
        "music/Game_Win_KVD5_DEF.mp3",
        "music/Game_Lost_KVD5_DEF.mp3",
        "music/Game_TongYong.mp3",
        "music/Game_scene.mp3",
    };
    return files;
}

void AudioManager::init() {
    // Without a data centre the switches keep the values they have, which for a fresh manager
    // means effects on and music off.
    if (BubbleDataCenter* dc = BubbleDataCenter::getInstance()) {
        soundSwitch_ = dc->getEffectFlag();
        musicSwitch_ = dc->getVoiceFlag();
    }
    sounds_.clear();
    const std::vector<std::string>& files = effectFiles();
    for (size_t id = 0; id < files.size(); ++id) sounds_[int(id)] = files[id];
    soundCount_ = unsigned(sounds_.size());
    // One slot per id, so a single inTable check covers both the table and this list. Running init
    // again forgets the handles of effects already started.
    lastHandles_.assign(soundCount_, kNoHandle);
}

void AudioManager::initSound() {
    // Past the end of the table further calls do nothing, so a caller may keep calling without
    // counting.
    if (nextPreload_ >= soundCount_) return;
    eng::AudioEngine::instance().preloadEffect(sounds_[int(nextPreload_)]);
    ++nextPreload_;
}

std::string AudioManager::soundFile(int id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? std::string() : it->second;
}

int AudioManager::lastHandle(int id) const { return inTable(id) ? lastHandles_[size_t(id)] : kNoHandle; }

void AudioManager::playSoundByTag(int id, bool loop) {
    if (!soundSwitch_ || paused_ || !inTable(id)) return;
    // Only the newest handle of an id is kept: if an effect overlaps itself, stopSoundByTag
    // reaches the latest start and not the earlier ones.
    lastHandles_[size_t(id)] = eng::AudioEngine::instance().playEffect(sounds_[id], loop, 1.f, 0.f, 1.f);
}

void AudioManager::stopSoundByTag(int id) {
    // Neither the switch nor the pause is checked, so a looping effect can still be stopped after
    // the player has turned effects off.
    if (!inTable(id)) return;
    eng::AudioEngine::instance().stopEffect(lastHandles_[size_t(id)]);
}

void AudioManager::playMusicByID(int id) {
    // Asking again for the track that is already on must not restart it from the beginning.
    if (id == currentTrack_ && musicPlaying_) return;
    // Stored before the range and switch checks, so currentTrack() reports the last request even
    // when no music starts.
    currentTrack_ = id;
    if (id < 0 || size_t(id) >= trackFiles().size()) return;
    playMusic(trackFiles()[size_t(id)], kTrackLoops[id]);
}

void AudioManager::playMusic(const std::string& file, bool loop) {
    if (!musicSwitch_) return;
    eng::AudioEngine& engine = eng::AudioEngine::instance();
    engine.playBackgroundMusic(file, loop);
    // The song has just been started, so under a pause it is held at once; resumeAll lets it sound
    // later.
    if (paused_) engine.pauseBackgroundMusic();
    musicPlaying_ = true;
}

void AudioManager::stopMusic() { eng::AudioEngine::instance().stopBackgroundMusic(); }

void AudioManager::setMusicSwitch(bool on) {
    // Set before anything else, because playMusicByID ends in playMusic, which refuses while the
    // switch is off.
    musicSwitch_ = on;
    BubbleDataCenter* dc = BubbleDataCenter::getInstance();
    if (on) {
        playMusicByID(dc && dc->getInPlayScene() ? 2 : 3);
    } else {
        if (eng::AudioEngine::instance().isBackgroundMusicPlaying()) stopMusic();
        // Cleared so that switching on again gets past the same-track check: if track 3 was on,
        // the new request for 3 equals currentTrack_ and would otherwise be ignored.
        musicPlaying_ = false;
    }
    if (dc) dc->setVoiceFlag(on);
}

void AudioManager::setVoiceSwitchSet(bool on) {
    soundSwitch_ = on;
    if (BubbleDataCenter* dc = BubbleDataCenter::getInstance()) dc->setEffectFlag(on);
}

void AudioManager::pauseAll() {
    // Pauses do not nest: a second one changes nothing, and one resumeAll ends them however many
    // were asked for.
    if (paused_) return;
    paused_ = true;
    eng::AudioEngine& engine = eng::AudioEngine::instance();
    engine.pauseBackgroundMusic();
    engine.pauseAllEffects();
}

void AudioManager::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    eng::AudioEngine& engine = eng::AudioEngine::instance();
    engine.resumeBackgroundMusic();
    engine.resumeAllEffects();
}
