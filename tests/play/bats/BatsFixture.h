// A play screen built from the bats fixtures (small boards under data/, with
// a bat carrier under three reds), opened until input, so the bumper bats of
// the start of play are out and the per-frame rules run.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/NullAudioEngine.h"
#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/rules/TheBatControl.h"

class BatsTest : public SceneTest {
protected:
    static constexpr int kOnlyCarrier = 1;      // the carrier under the reds, nothing else
    static constexpr int kGoalAtOnce = 2;       // the same with a goal any check meets
    static constexpr int kCarrierAndRoom = 20;  // and three blues far right to fly to
    static constexpr int kFlyInFrames = 21;     // 0.5 s
    static constexpr int kFlyOutFrames = 41;    // 1 s

    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/bats/data", "play/scene/data"});
        AudioManager::GetInstance()->init();
    }

    // The level open for play, its two opening bats in place and the
    // deferred pools built.
    GameScene& open(int level) {
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play), 0);
        for (int n = 0; n < 300 && !play.warmUp().built; ++n) frames(1);
        EXPECT_TRUE(play.warmUp().built);
        frames(kFlyInFrames);
        audio().clearCalls();
        return play;
    }

    static float W(const GameScene& play) { return play.cell() * 11.f; }
    static TheBatControl& bats(const GameScene& play) { return *play.batState().control.get(); }

    // The reds pop with the shot standing at (3, 0), and the board drops
    // what hung from them, as the after-shot step does.
    static void popTheReds(GameScene& play) {
        play.matchFrom(at(play, 3, 0));
        play.Check_m_erasr_vt();
        play.check_Drops();
    }

    static bool hasBat(const Bubble& b) { return b.getChildByName("Dragon") != nullptr; }
};
