// The one place that plays sound: 72 effects by number, four music tracks by
// number, and the player's two switches (kept by BubbleDataCenter). Talks to
// eng::AudioEngine only. Frame thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

class AudioManager {
public:
    // Number of the click every button plays.
    static constexpr int kClickSound = 33;
    // Handle remembered for an id before it has ever played.
    static constexpr int kNoHandle = 1000;

    static AudioManager* GetInstance();
    // Back to a fresh manager (tests; the game keeps one for the whole run).
    static void destroyInstance();

    // Reads the switches from BubbleDataCenter and fills the effect table.
    void init();
    // Preloads the next effect of the table, one per call, in id order.
    void initSound();
    void playSoundByTag(int id, bool loop = false);
    void stopSoundByTag(int id);
    // Track 0 win jingle, 1 lose jingle, 2 play screen, 3 title and map.
    void playMusicByID(int id);
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void setMusicSwitch(bool on);
    void setVoiceSwitchSet(bool on);
    // Holds the music and the effects where they are (the window lost the
    // focus) and lets them go on. While held no new effect starts, and new
    // music waits held.
    void pauseAll();
    void resumeAll();
    bool isPaused() const { return paused_; }
    bool getMusicSwitchSet() const { return musicSwitch_; }
    bool getVoiceSwitchSet() const { return soundSwitch_; }

    unsigned soundCount() const { return soundCount_; }
    // "" outside the table.
    std::string soundFile(int id) const;
    int lastHandle(int id) const;
    int currentTrack() const { return currentTrack_; }
    bool isMusicPlaying() const { return musicPlaying_; }

    // The full effect table and the track files, in id order (the data check walks them).
    static const std::vector<std::string>& effectFiles();
    static const std::vector<std::string>& trackFiles();

private:
    AudioManager() = default;
    bool inTable(int id) const { return id >= 0 && unsigned(id) < soundCount_; }

    std::map<int, std::string> sounds_;
    unsigned soundCount_ = 0;
    std::vector<int> lastHandles_;
    unsigned nextPreload_ = 0;
    bool soundSwitch_ = true;
    bool musicSwitch_ = false;
    bool musicPlaying_ = false;
    bool paused_ = false;
    int currentTrack_ = 0;
};
