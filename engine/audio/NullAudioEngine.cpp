/*
 * Keeps a list of the calls made and just enough music state to answer isBackgroundMusicPlaying().
 * Methods append an entry through record() and fill in the fields they have; the others keep their
 * defaults.
 */
#include "engine/audio/NullAudioEngine.h"

namespace eng {

// The reference points into the vector, so use it before the next call is recorded.
AudioCall& NullAudioEngine::record(const char* op, const std::string& path) {
    AudioCall& call = calls_.emplace_back();
    call.op = op;
    call.path = path;
    return call;
}

int NullAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    AudioCall& call = record("playEffect", path);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // An empty path counts as nothing played and uses up no handle.
    call.handle = path.empty() ? kInvalidHandle : nextHandle_++;
    return call.handle;
}

void NullAudioEngine::stopEffect(int handle) { record("stopEffect").handle = handle; }

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", path).loop = loop;
    // No file is looked up: a non-empty path counts as playing until it is stopped or paused, even
    // without loop.
    musicPlaying_ = !path.empty();
    musicPaused_ = false;
}

void NullAudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    musicPlaying_ = false;
    musicPaused_ = false;
}

void NullAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Pausing without music leaves the flag clear.
    musicPaused_ = musicPlaying_;
}

void NullAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    musicPaused_ = false;
}

void NullAudioEngine::setEffectsVolume(float volume) { record("setEffectsVolume").gain = volume; }

void NullAudioEngine::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume").gain = volume;
}

}  // namespace eng
