// Sound effects and background music behind one interface, so the game
// never sees the backend: SDL_mixer in a window, a recording null backend
// when headless or when no sound device opens. Frame thread only.
//
// Units: gain and volumes 0..1, pan -1 (left) .. 1 (right), pitch is a
// playback-rate factor (1 = as recorded). Out-of-range values are clamped
// by the backends that play sound.
#pragma once

#include <memory>
#include <string>

namespace eng {

class AudioEngine {
public:
    static constexpr int kInvalidHandle = -1;

    virtual ~AudioEngine() = default;

    // The handle names this playback for stopEffect; -1 when nothing plays.
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Started and neither stopped, paused nor finished.
    virtual bool isBackgroundMusicPlaying() const = 0;

    virtual void setEffectsVolume(float volume) = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // The process-wide engine; a null backend until one is installed.
    static AudioEngine& instance();
    // Replaces the process-wide engine (null: back to a fresh null backend).
    static void install(std::unique_ptr<AudioEngine> engine);
    // Headless: the null backend. Otherwise SDL_mixer, or the null backend
    // (with one warning) when no sound device opens.
    static std::unique_ptr<AudioEngine> createDefault(bool headless);

protected:
    AudioEngine() = default;
};

}  // namespace eng
