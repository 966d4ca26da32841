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

#include "src/common/AudioManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

// Ids 33 and 56 share "sfx_click_generic.mp3", so 72 ids name 71 files.
std::set<std::string> effectNames() {
    const auto& files = AudioManager::effectFiles();
    return {files.begin(), files.end()};
}

struct TrackLength {
    double minSeconds;
    double maxSeconds;
    bool loops;
};

// By track id: the win and lose jingles, then the play and the title music.
const TrackLength kTrackLengths[] = {
    {3.0, 5.0, false},
    {2.0, 4.0, false},
    {20.0, 40.0, true},
    {20.0, 40.0, true},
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
    std::set<std::string> expected = effectNames();
    for (const std::string& track : AudioManager::trackFiles()) expected.insert(track);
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
    for (const std::string& name : effectNames()) {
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
    ASSERT_EQ(AudioManager::trackFiles().size(), std::size(kTrackLengths));
    for (size_t id = 0; id < std::size(kTrackLengths); ++id) {
        const std::string& name = AudioManager::trackFiles()[id];
        const TrackLength& t = kTrackLengths[id];
        SCOPED_TRACE(name);
        std::vector<int16_t> s = decode(name);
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
