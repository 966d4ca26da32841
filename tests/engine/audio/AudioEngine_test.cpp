/*
 * Exercises the audio interface on two backends: one that only records calls, and the SDL_mixer
 * one playing a real file on a driver without hardware. The recording backend is checked through
 * its call log and its music state, the other through the handles and states it returns. Two
 * things are shared by the whole process: the installed engine and the SDL_AUDIODRIVER variable.
 * The test that installs an engine therefore ends by installing null, and the driver variable is
 * set only within a scope.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/NullAudioEngine.h"
#include "engine/audio/SdlMixerAudioEngine.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioCall;
using eng::AudioEngine;
using eng::NullAudioEngine;

TEST(NullAudioEngineTest, RecordsEveryCallWithItsArguments) {
    NullAudioEngine null;
    // Calls go through the base class, as game code would make them, while the log is read from
    // the concrete object.
    AudioEngine& audio = null;
    int a = audio.playEffect("sfx_click.mp3", false, 1.f, -0.5f, 0.8f);
    int b = audio.playEffect("sfx_loop.mp3", true, 1.25f, 0.f, 1.f);
    audio.stopEffect(a);
    audio.preloadEffect("sfx_pop.mp3");
    audio.setEffectsVolume(0.3f);
    audio.playBackgroundMusic("music_map.mp3", true);

    const auto& calls = null.calls();
    // The log keeps the order of the calls. One record type serves all operations, so
    // setEffectsVolume leaves its value in the gain field, and the handle is the one returned by
    // playEffect or passed to stopEffect.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "playEffect");
    EXPECT_EQ(calls[0].path, "sfx_click.mp3");
    EXPECT_FALSE(calls[0].loop);
    EXPECT_EQ(calls[0].pan, -0.5f);
    EXPECT_EQ(calls[0].gain, 0.8f);
    EXPECT_EQ(calls[0].handle, a);
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[1].pitch, 1.25f);
    EXPECT_EQ(calls[1].handle, b);
    EXPECT_EQ(calls[2].op, "stopEffect");
    EXPECT_EQ(calls[2].handle, a);
    EXPECT_EQ(calls[3].op, "preloadEffect");
    EXPECT_EQ(calls[3].path, "sfx_pop.mp3");
    EXPECT_EQ(calls[4].op, "setEffectsVolume");
    EXPECT_EQ(calls[4].gain, 0.3f);
    EXPECT_EQ(calls[5].op, "playBackgroundMusic");
    EXPECT_TRUE(calls[5].loop);

    null.clearCalls();
    EXPECT_TRUE(null.calls().empty());
}

// The same path played twice must give two handles, or stopping one sound would stop the other.
// Valid handles are above zero.
TEST(NullAudioEngineTest, HandlesAreDistinctAndAnEmptyPathPlaysNothing) {
    NullAudioEngine audio;
    int first = audio.playEffect("a.mp3", false, 1.f, 0.f, 1.f);
    int second = audio.playEffect("a.mp3", false, 1.f, 0.f, 1.f);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.playEffect("", false, 1.f, 0.f, 1.f), AudioEngine::kInvalidHandle);
}

TEST(NullAudioEngineTest, MusicStateFollowsPlayPauseResumeStop) {
    NullAudioEngine audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("m.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    // Resume continues only paused music. After a stop there is nothing to continue, so the state
    // stays off.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(AudioEngineTest, InstanceIsANullBackendUntilOneIsInstalled) {
    // Clears whatever is installed, so the next line sees the default and not a leftover.
    AudioEngine::install(nullptr);
    EXPECT_NE(dynamic_cast<NullAudioEngine*>(&AudioEngine::instance()), nullptr);
    auto mine = std::make_unique<NullAudioEngine>();
    // Taken before the move, because install takes ownership and leaves mine empty. The pointer is
    // good only until the next install.
    NullAudioEngine* raw = mine.get();
    AudioEngine::install(std::move(mine));
    AudioEngine::instance().stopAllEffects();
    EXPECT_EQ(&AudioEngine::instance(), raw);
    ASSERT_EQ(raw->calls().size(), 1u);
    EXPECT_EQ(raw->calls()[0].op, "stopAllEffects");
    AudioEngine::install(nullptr);
}

TEST(AudioEngineTest, HeadlessDefaultIsTheNullBackend) {
    auto audio = AudioEngine::createDefault(true);
    EXPECT_NE(dynamic_cast<NullAudioEngine*>(audio.get()), nullptr);
}

// SDL picks its audio driver from the environment for the scope of a test.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    // Leaves the variable unset, so a test that depends on a certain driver has to make its own
    // AudioDriver.
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(AudioEngineTest, WithoutASoundDeviceTheDefaultFallsBackToNull) {
    // Must stand before the engine is created, since the driver name is read when the audio device
    // is opened.
    AudioDriver driver("no-such-driver");
    auto audio = AudioEngine::createDefault(false);
    EXPECT_NE(dynamic_cast<NullAudioEngine*>(audio.get()), nullptr);
}

// A short mono 16-bit WAV of silence.
void writeWav(const fs::path& p) {
    // 2205 samples at 22050 Hz last 0.1 s, and two bytes per sample make 4410 bytes of data.
    const uint32_t rate = 22050, samples = 2205, bytes = samples * 2;
    std::ofstream out(p, std::ios::binary);
    // Writes the bytes in the machine's own order. WAV fields are little-endian, so the file is
    // valid on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus 4410 of
    // data give 4446.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block: 16 bytes long, plain PCM, one channel, the sample rate, 44100 bytes per
    // second, 2 bytes per sample frame, 16 bits per sample. These must agree with the amount of
    // data written below.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::vector<char> silence(bytes, 0);
    out.write(silence.data(), bytes);
}

// SDL's "dummy" driver mixes into nothing, so the real backend runs here
// without a sound card.
TEST(SdlMixerAudioEngineTest, PlaysAndStopsEffectsOnTheDummyDriver) {
    AudioDriver driver("dummy");
    auto audio = eng::SdlMixerAudioEngine::create();
    ASSERT_NE(audio, nullptr);
    // The process id keeps test processes running side by side from writing to the same file.
    fs::path wav = fs::temp_directory_path() / ("og-audio-" + std::to_string(getpid()) + ".wav");
    writeWav(wav);

    EXPECT_EQ(audio->playEffect("no-such-sound.mp3", false, 1.f, 0.f, 1.f), AudioEngine::kInvalidHandle);
    // Looping keeps this short sound from ending by itself before stopEffect is called on it.
    int looping = audio->playEffect(wav.string(), true, 1.f, -1.f, 0.5f);
    int other = audio->playEffect(wav.string(), false, 1.f, NAN, INFINITY);  // clamped, not refused
    EXPECT_GT(looping, 0);
    EXPECT_GT(other, 0);
    EXPECT_NE(looping, other);
    audio->setEffectsVolume(NAN);
    audio->stopEffect(looping);
    audio->stopEffect(looping);  // twice is harmless
    // The second effect may still be playing from this file, so unloading has to cope with a sound
    // in use.
    audio->unloadEffect(wav.string());
    // A file that can't be loaded must leave the music state off, and must not keep the next,
    // valid file from playing.
    audio->playBackgroundMusic("no-such-music.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic(wav.string(), true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    // Shuts the engine down while the driver variable is still set, and before the file it played
    // from is removed.
    audio.reset();
    fs::remove(wav);
}

}  // namespace
