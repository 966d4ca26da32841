// The generated sounds, decoded the way the game decodes them (SDL_mixer on a
// dummy device): every name the game plays exists, decodes, has a sensible
// length and level, never clips, and the looping tracks have no gap at the seam.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

// Ids 33 and 56 share "sfx_click_generic.mp3", so 72 ids name 71 files.
const std::vector<std::string> kEffects = {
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

struct Track {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

const std::vector<Track> kTracks = {
    {"music/Game_scene.mp3", 20.0, 40.0, true},
    {"music/Game_TongYong.mp3", 20.0, 40.0, true},
    {"music/Game_Win_KVD5_DEF.mp3", 3.0, 5.0, false},
    {"music/Game_Lost_KVD5_DEF.mp3", 2.0, 4.0, false},
};

// Decoded mono 16-bit samples at the game's mixing rate.
class SoundFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        Mix_Init(MIX_INIT_MP3);
        opened_ = Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }
    void SetUp() override { ASSERT_TRUE(opened_) << Mix_GetError(); }

    static std::vector<int16_t> decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV((fs::path(OG_BUILD_RES_DIR) / name).c_str());
        if (!chunk) return {};
        const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
        std::vector<int16_t> samples(data, data + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return samples;
    }

    static double seconds(const std::vector<int16_t>& s) { return static_cast<double>(s.size()) / kRate; }
    static int peak(const std::vector<int16_t>& s) {
        int top = 0;
        for (int16_t x : s) top = std::max(top, std::abs(static_cast<int>(x)));
        return top;
    }
    // Level of `count` samples from `from`, in dB below full scale.
    static double rmsDb(const std::vector<int16_t>& s, size_t from, size_t count) {
        double sum = 0.0;
        for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
        return 10.0 * std::log10(sum / static_cast<double>(count) / (32768.0 * 32768.0) + 1e-12);
    }

    static inline bool opened_ = false;
};

TEST_F(SoundFilesTest, TheSoundFolderHoldsExactlyTheNamedFiles) {
    std::set<std::string> expected(kEffects.begin(), kEffects.end());
    for (const Track& t : kTracks) expected.insert(t.name);
    std::set<std::string> found;
    fs::path root(OG_BUILD_RES_DIR);
    for (const fs::path& dir : {root, root / "music"}) {
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".mp3")
                found.insert(fs::relative(entry.path(), root).generic_string());
    }
    EXPECT_EQ(found, expected);
}

TEST_F(SoundFilesTest, EveryEffectIsShortAudibleAndUnclipped) {
    for (const std::string& name : kEffects) {
        SCOPED_TRACE(name);
        std::vector<int16_t> s = decode(name);
        ASSERT_FALSE(s.empty()) << Mix_GetError();
        EXPECT_GE(seconds(s), 0.05);
        EXPECT_LE(seconds(s), 2.5);
        EXPECT_GT(peak(s), 32768 / 4);  // louder than -12 dBFS
        EXPECT_LT(peak(s), 32767);
    }
}

TEST_F(SoundFilesTest, TracksHaveTheirLengthsAndLoopWithoutAGap) {
    for (const Track& t : kTracks) {
        SCOPED_TRACE(t.name);
        std::vector<int16_t> s = decode(t.name);
        ASSERT_FALSE(s.empty()) << Mix_GetError();
        EXPECT_GE(seconds(s), t.minSeconds);
        EXPECT_LE(seconds(s), t.maxSeconds);
        EXPECT_LT(peak(s), 32767);
        if (!t.loops) continue;
        // A gap (encoder delay or a silent tail) would show as near-silence at the seam.
        size_t window = kRate / 100;
        EXPECT_GT(rmsDb(s, 0, window), -40.0);
        EXPECT_GT(rmsDb(s, s.size() - window, window), -40.0);
        // Across the seam the wave moves about as much as between neighbours around it.
        double localStep = 0.0;
        for (size_t i = 1; i < window; ++i)
            localStep += std::abs(s[i] - s[i - 1]) + std::abs(s[s.size() - i] - s[s.size() - i - 1]);
        localStep /= 2.0 * static_cast<double>(window - 1);
        EXPECT_LE(std::abs(s.front() - s.back()), 4.0 * localStep + 8.0);
    }
}

}  // namespace
