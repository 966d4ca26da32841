// A play screen of a flight fixture level with play open, and the shot
// followed frame by frame.
#pragma once

#include <optional>

#include "play/scene/SceneFixture.h"
#include "src/play/board/CCCalculate.h"

class FlightTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/flight/data", "play/scene/data"});
    }

    GameScene& ready(int level) {
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        return play;
    }
    static Bubble& current(const GameScene& play) { return *play.launcher().queue.front(); }
    // Frames until the shot has landed and its after-shot step has run;
    // false when that does not happen within `limit`.
    static bool settle(const GameScene& play, int limit = 200) {
        for (int n = 0; n < limit; ++n) {
            frames(1);
            if (play.shotSettled()) return true;
        }
        return false;
    }
    static std::optional<CellKey> cellOf(const GameScene& play, const Bubble& b) {
        auto it = play.board().map.find(CellKey::of(b.get_m_pos()));
        if (it == play.board().map.end() || it->second.get() != &b) return std::nullopt;
        return it->first;
    }
    static eng::Vec2 screenOf(const GameScene& play, eng::Vec2 cell) {
        return CCCalculate::Enter_pos_Back_pos(cell) + play.boardNode()->getPosition();
    }
};
