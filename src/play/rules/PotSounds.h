// The sounds of falling bubbles: wall and pot-rim knocks, bat hits and pot
// splashes. Each kind is paced by its own frame counter so a shower of
// bubbles does not turn into noise. The counters advance once per frame of
// running play (tick()); sounds go out through the host by number.
#pragma once

#include "src/play/rules/PotHost.h"

class PotSounds {
public:
    static constexpr int kWallGapFrames = 30;
    static constexpr int kBatGapFrames = 20;
    static constexpr int kSplashAfterFrames = 20;

    explicit PotSounds(PotHost& host) : host_(host) {}

    // One frame of running play.
    void tick();
    // kind 0: a pot rim or separator (one of sounds 2, 3, 4 at random);
    // kind 1: a screen wall (sound 5). Silent until 30 frames have passed
    // since the last one.
    void play_wall_sound(int kind);
    // Sounds 8, 9, 10 for the bubble's 0th, 1st, 2nd bat hit, 11 after
    // that. Silent until 20 frames have passed since the last one.
    void play_bat_sound(int hits);
    // The splash of pot 0..4 (sounds 14, 15, 16, 15, 14), once more than 20
    // frames of play have run.
    void play_splash_sound(int pot);

private:
    PotHost& host_;
    int wallFrames_ = 0;
    int batFrames_ = 0;
    int playFrames_ = 0;
};
