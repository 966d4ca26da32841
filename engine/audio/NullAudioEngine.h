// The silent backend: plays nothing and records every call in order, so
// tests can check what the game asked for. Handles count up from 1.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace eng {

struct AudioCall {
    std::string op;  // the method name, e.g. "playEffect"
    std::string path;
    bool loop = false;
    float pitch = 1.f;
    float pan = 0.f;
    float gain = 1.f;  // also the volume of the set...Volume calls
    int handle = AudioEngine::kInvalidHandle;
};

class NullAudioEngine : public AudioEngine {
public:
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override { record("stopAllEffects"); }
    void pauseAllEffects() override { record("pauseAllEffects"); }
    void resumeAllEffects() override { record("resumeAllEffects"); }
    void preloadEffect(const std::string& path) override { record("preloadEffect", path); }
    void unloadEffect(const std::string& path) override { record("unloadEffect", path); }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }

    void setEffectsVolume(float volume) override;
    void setBackgroundMusicVolume(float volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    // Appends a call; the caller fills in the fields its method has.
    AudioCall& record(const char* op, const std::string& path = {});

    std::vector<AudioCall> calls_;
    int nextHandle_ = 1;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
};

}  // namespace eng
