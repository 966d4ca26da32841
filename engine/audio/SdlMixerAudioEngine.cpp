/*
 * Plays effects and one piece of music through SDL_mixer. create() opens the device or returns
 * null with a reason; Impl then owns the device, the cached chunks and the music, and releases
 * them in its destructor. An effect goes from path to cached chunk to free channel, and the handle
 * kept with that channel lets stopEffect() find it again. The effects volume is stored apart from
 * each channel's gain, so either can change without losing the other.
 */
#include "engine/audio/SdlMixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"

namespace eng {

namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
// At 44100 Hz, 1024 samples last about 23 ms, which is roughly the delay the buffer adds. A
// smaller buffer answers faster but risks gaps.
constexpr int kChunkSamples = 1024;

// NaN counts as silence / centre: a bad value must not blast or crash.
float clampUnit(float v) { return v >= 0.f ? (v <= 1.f ? v : 1.f) : 0.f; }
// NaN needs its own test, because both comparisons are false for it and it would pass through.
float clampPan(float v) { return std::isnan(v) ? 0.f : v < -1.f ? -1.f : v > 1.f ? 1.f : v; }
// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64.
int mixerVolume(float v) { return static_cast<int>(std::lround(clampUnit(v) * MIX_MAX_VOLUME)); }

// The one place a game path becomes a file on disk; "" when there is none.
std::string resolve(const std::string& path) {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) log::missingAsset(path, "missing sound");
    return full;
}

}  // namespace

// Made only once create() has opened the device, so the destructor can shut everything down
// without asking what was opened.
struct SdlMixerAudioEngine::Impl {
    struct Channel {
        // Not cleared when a sound ends by itself: the old handle stays until the channel plays
        // again, and stopping it in between just halts an idle channel.
        int handle = kInvalidHandle;
        float gain = 1.f;
    };

    // Failed loads are kept as null so a missing file is looked up once.
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::vector<Channel> channels = std::vector<Channel>(kChannels);
    Mix_Music* music = nullptr;
    std::string musicPath;
    float effectsVolume = 1.f;
    float musicVolume = 1.f;
    int nextHandle = 1;

    ~Impl() {
        // Playback stops first, so that nothing still reads the chunks and music freed below.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks)
            if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Loads on first use and then answers from the cache. A failed path stays null until
    // unloadEffect() drops its entry.
    Mix_Chunk* chunk(const std::string& path) {
        auto found = chunks.find(path);
        if (found != chunks.end()) return found->second;
        Mix_Chunk* loaded = nullptr;
        std::string full = resolve(path);
        if (!full.empty()) {
            loaded = Mix_LoadWAV(full.c_str());
            if (!loaded) log::missingAsset(path, "unreadable sound");
        }
        chunks.emplace(path, loaded);
        return loaded;
    }

    // A paused channel still counts as playing and is not handed out. With all 32 busy the result
    // is -1, and playEffect() drops the new sound instead of cutting an old one.
    int freeChannel() const {
        for (int i = 0; i < kChannels; ++i)
            if (!Mix_Playing(i)) return i;
        return -1;
    }

    void applyVolume(int channel) {
        // The product is taken before rounding: gain 0.5 at effects volume 0.5 gives 0.25, or 32
        // of 128.
        Mix_Volume(channel, mixerVolume(channels[channel].gain * effectsVolume));
    }
};

std::unique_ptr<SdlMixerAudioEngine> SdlMixerAudioEngine::create(std::string* why) {
    auto fail = [why](const char* step) {
        if (why) *why = std::string(step) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
    // Without MP3 support WAV still plays; the missing files get logged.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        log::debug("audio: no MP3 decoder (%s)", Mix_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        // The error text is taken before the clean-up calls, which could overwrite it.
        auto none = fail("opening the device");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    // Must match the size of Impl's channel list, as both are indexed by the same channel number.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerAudioEngine>(new SdlMixerAudioEngine(std::make_unique<Impl>()));
}

SdlMixerAudioEngine::SdlMixerAudioEngine(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlMixerAudioEngine::~SdlMixerAudioEngine() = default;

int SdlMixerAudioEngine::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                                    float gain) {
    Mix_Chunk* chunk = impl_->chunk(path);
    int channel = chunk ? impl_->freeChannel() : -1;
    if (channel < 0) return kInvalidHandle;
    // Set up before playing, so the first samples already have the pan.
    auto& slot = impl_->channels[channel];
    slot.gain = clampUnit(gain);
    impl_->applyVolume(channel);
    float p = clampPan(pan);
    // Only the side away from the sound is turned down: pan 0.5 gives left 128 and right 255. At
    // the centre both are 255, which makes SDL_mixer remove the panning that an earlier sound left
    // on the channel.
    auto left = static_cast<Uint8>(std::lround(255.f * (p > 0.f ? 1.f - p : 1.f)));
    auto right = static_cast<Uint8>(std::lround(255.f * (p < 0.f ? 1.f + p : 1.f)));
    Mix_SetPanning(channel, left, right);
    // The last argument counts extra repeats: 0 plays once, -1 repeats until stopped.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kInvalidHandle;
    slot.handle = impl_->nextHandle++;
    return slot.handle;
}

void SdlMixerAudioEngine::stopEffect(int handle) {
    // Unused channels hold kInvalidHandle too, so without this check -1 would match all of them.
    if (handle == kInvalidHandle) return;
    for (int i = 0; i < kChannels; ++i) {
        if (impl_->channels[i].handle != handle) continue;
        Mix_HaltChannel(i);
        impl_->channels[i].handle = kInvalidHandle;
    }
}

void SdlMixerAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    for (auto& c : impl_->channels) c.handle = kInvalidHandle;
}

// Here -1 means every channel. A sound started after the pause is not held back by it.
void SdlMixerAudioEngine::pauseAllEffects() { Mix_Pause(-1); }
void SdlMixerAudioEngine::resumeAllEffects() { Mix_Resume(-1); }

// Loading through chunk() fills the cache, so the first playEffect() need not read the file.
void SdlMixerAudioEngine::preloadEffect(const std::string& path) { impl_->chunk(path); }

void SdlMixerAudioEngine::unloadEffect(const std::string& path) {
    auto found = impl_->chunks.find(path);
    if (found == impl_->chunks.end()) return;
    if (Mix_Chunk* chunk = found->second) {
        // A chunk must not be freed while a channel still reads it.
        for (int i = 0; i < kChannels; ++i)
            if (Mix_GetChunk(i) == chunk) Mix_HaltChannel(i);
        Mix_FreeChunk(chunk);
    }
    // Also drops the null entry of a failed load, so the next use looks for the file again.
    impl_->chunks.erase(found);
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // The same path starts again from the loaded music without touching the file. After a failed
    // load music is null, so the next call tries the file again.
    if (!impl_->music || impl_->musicPath != path) {
        Mix_HaltMusic();
        if (impl_->music) Mix_FreeMusic(impl_->music);
        impl_->music = nullptr;
        impl_->musicPath = path;
        std::string full = resolve(path);
        if (full.empty()) return;
        impl_->music = Mix_LoadMUS(full.c_str());
        if (!impl_->music) {
            log::missingAsset(path, "unreadable music");
            return;
        }
    }
    Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
    // Music counts plays and not extra repeats, so once is 1 here where effects use 0.
    Mix_PlayMusic(impl_->music, loop ? -1 : 1);
}

// The music stays loaded, so playing the same path again needs no file access.
void SdlMixerAudioEngine::stopBackgroundMusic() { Mix_HaltMusic(); }
void SdlMixerAudioEngine::pauseBackgroundMusic() { Mix_PauseMusic(); }
void SdlMixerAudioEngine::resumeBackgroundMusic() { Mix_ResumeMusic(); }

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic() stays true while the music is paused, hence the second test.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = clampUnit(volume);
    // Sounds already playing follow the new volume and keep their own gain.
    for (int i = 0; i < kChannels; ++i) impl_->applyVolume(i);
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    impl_->musicVolume = clampUnit(volume);
    // Takes effect on music that is playing now; the stored value serves the next start.
    Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

}  // namespace eng
