/*
 * Tests the pacing of PotSounds alone, without a scene or physics: each tick counts as one frame,
 * and the fake host collects the ids that got through.
 */
#include "src/play/rules/PotSounds.h"

#include <gtest/gtest.h>

#include <set>

#include "PhysicsFixture.h"

namespace {

using ogtest::FakeHost;

struct SoundsTest : ::testing::Test {
    void ticks(int n) {
        for (int i = 0; i < n; ++i) sounds.tick();
    }
    FakeHost host;
    // Declared after host, so the host is built before it and destroyed after it.
    PotSounds sounds{host};
};

TEST_F(SoundsTest, AWallKnockNeedsThirtyQuietFrames) {
    ticks(29);
    sounds.play_wall_sound(1);
    EXPECT_TRUE(host.sounds.empty());
    ticks(1);
    sounds.play_wall_sound(1);
    sounds.play_wall_sound(1);
    ticks(29);
    // This refused call does not restart the wait: one more tick makes 30 and the next knock is
    // heard.
    sounds.play_wall_sound(1);
    ticks(1);
    sounds.play_wall_sound(1);
    EXPECT_EQ(host.sounds, (std::vector<int>{5, 5}));
}

TEST_F(SoundsTest, PotKnocksDrawFromTwoThreeAndFour) {
    srand48(99);
    std::set<int> heard;
    for (int i = 0; i < 60; ++i) {
        ticks(30);
        sounds.play_wall_sound(0);
    }
    heard.insert(host.sounds.begin(), host.sounds.end());
    EXPECT_EQ(host.sounds.size(), 60u);
    EXPECT_EQ(heard, (std::set<int>{2, 3, 4}));
}

TEST_F(SoundsTest, BatHitsRiseInPitchAndShareOnePace) {
    // The pitch stops rising at three hits, so 3 and 9 both give 11.
    for (int hits : {0, 1, 2, 3, 9}) {
        ticks(20);
        sounds.play_bat_sound(hits);
    }
    ticks(19);
    sounds.play_bat_sound(0);
    EXPECT_EQ(host.sounds, (std::vector<int>{8, 9, 10, 11, 11}));
}

TEST_F(SoundsTest, WallAndBatPacesAreSeparate) {
    ticks(30);
    sounds.play_bat_sound(0);
    sounds.play_wall_sound(1);
    EXPECT_EQ(host.sounds, (std::vector<int>{8, 5}));
}

TEST_F(SoundsTest, SplashesSoundByPotOnceTwentyFramesHaveRun) {
    ticks(20);
    sounds.play_splash_sound(2);
    ticks(1);
    // Unlike knocks, splashes do not silence one another: five sound in one frame, and pots 5 and
    // -1 add nothing.
    for (int pot : {0, 1, 2, 3, 4, 5, -1}) sounds.play_splash_sound(pot);
    EXPECT_EQ(host.sounds, (std::vector<int>{14, 15, 16, 15, 14}));
}

}  // namespace
