// A play screen of a specials fixture level with play open, and shots fired
// into it. Most boards hang a blue column at 5 (rows 0..2): a shot a little
// left of straight up meets its foot and lands at (4,3), beside (5,2) and
// (3,3), where the special of the board waits. Most levels draw their
// colours anew at load, so a shot that must not match is yellow, which no
// fixture holds; boards that need their colours are levels 2 and 20, which
// keep the colours their files give.
#pragma once

#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"

class SpecialsTest : public SceneTest {
protected:
    static constexpr int kSettleFrames = 200;

    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/specials/data", "play/scene/data"});
        // Start-up fills the sound table in the game; here the test does.
        AudioManager::GetInstance()->init();
    }

    GameScene& ready(int level) {
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        audio().clearCalls();
        return play;
    }

    static constexpr int kNoMatch = BubbleNum::Yellow;

    static eng::Vec2 besideColumn() { return eng::Vec2{-0.02f, 1.f}.normalized(); }

    // Fires the current launcher bubble as `kind` along `dir`.
    static Bubble& shoot(GameScene& play, int kind, eng::Vec2 dir = besideColumn()) {
        Bubble& shot = *play.launcher().queue.front();
        shot.change_type(kind);
        play.gamelayer_shoot(dir);
        return shot;
    }
    // Frames until the shot's after-shot step has run and nothing falls.
    static bool settle(const GameScene& play, int limit = kSettleFrames) {
        for (int n = 0; n < limit; ++n) {
            frames(1);
            if (play.shotSettled()) return true;
        }
        return false;
    }
    // Frames until the shot has stopped flying (landed, swallowed or lost).
    static void untilLanded(const GameScene& play, int limit = 100) {
        for (int n = 0; n < limit && play.frameState().shotInFlight; ++n) frames(1);
    }
    static bool has(const GameScene& play, int col, int row) { return at(play, col, row) != nullptr; }
    static int kindAt(const GameScene& play, int col, int row) {
        const Bubble* b = at(play, col, row);
        return b ? b->kind : -1;
    }
};
