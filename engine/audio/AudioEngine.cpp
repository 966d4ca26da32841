/*
 * Owns the process-wide engine in a function-local static and chooses the backend. instance()
 * fills an empty slot with a null backend, so callers get an engine even after install(nullptr). A
 * reference from instance() is valid only until the next install().
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioEngine.h"
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
std::unique_ptr<AudioEngine>& current() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
}  // namespace

AudioEngine& AudioEngine::instance() {
    auto& engine = current();
    if (!engine) engine = std::make_unique<NullAudioEngine>();
    return *engine;
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    // The old engine goes first: two SDL_mixer engines cannot share the device.
    current().reset();
    current() = std::move(engine);
}

std::unique_ptr<AudioEngine> AudioEngine::createDefault(bool headless) {
    if (headless) return std::make_unique<NullAudioEngine>();
    std::string why;
    if (auto sdl = SdlMixerAudioEngine::create(&why)) return sdl;
    // Static, so later calls fall back to silence without logging again.
    static bool warned = false;
    if (!warned) {
        warned = true;
        log::warn("audio: no sound device (%s); playing silently", why.c_str());
    }
    return std::make_unique<NullAudioEngine>();
}

}  // namespace eng
