/*
 * Turns contacts into sound numbers, using frame counts since the last wall and bat sounds to drop
 * those that come too soon.
 */
#include "src/play/rules/PotSounds.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<int, 3> kRimSounds{2, 3, 4};
constexpr int kWallSound = 5;
constexpr std::array<int, 4> kBatSounds{8, 9, 10, 11};
constexpr std::array<int, 5> kSplashSounds{14, 15, 16, 15, 14};

}  // namespace

void PotSounds::tick() {
    ++wallFrames_;
    ++batFrames_;
    ++playFrames_;
}

void PotSounds::play_wall_sound(int kind) {
    // Rims and walls share this counter, so a rim knock also silences walls for the next 30
    // frames.
    if (wallFrames_ < kWallGapFrames) return;
    wallFrames_ = 0;
    if (kind == 0) {
        host_.playSound(kRimSounds[static_cast<size_t>(lrand48() % 3)]);
    } else if (kind == 1) {
        host_.playSound(kWallSound);
    }
}

void PotSounds::play_bat_sound(int hits) {
    if (batFrames_ < kBatGapFrames) return;
    batFrames_ = 0;
    // The clamp keeps the index in the table: a sixth hit, hits = 5, plays entry 3, sound 11.
    host_.playSound(kBatSounds[static_cast<size_t>(std::clamp(hits, 0, 3))]);
}

void PotSounds::play_splash_sound(int pot) {
    if (playFrames_ <= kSplashAfterFrames || pot < 0 || pot >= static_cast<int>(kSplashSounds.size())) return;
    host_.playSound(kSplashSounds[static_cast<size_t>(pot)]);
}
