// The SDL_mixer backend: effects on a fixed set of mixer channels, one
// music stream. Files are found through FileUtils; a missing or unreadable
// file plays nothing and is logged once. SDL stays inside this file pair.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace eng {

class SdlMixerAudioEngine : public AudioEngine {
public:
    // Null when no sound device opens; `why` then says what failed.
    static std::unique_ptr<SdlMixerAudioEngine> create(std::string* why = nullptr);
    ~SdlMixerAudioEngine() override;

    // SDL_mixer cannot change pitch: it is accepted and ignored.
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void setEffectsVolume(float volume) override;
    void setBackgroundMusicVolume(float volume) override;

private:
    struct Impl;
    explicit SdlMixerAudioEngine(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
