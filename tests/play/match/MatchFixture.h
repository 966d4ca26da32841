// A play screen built from the match fixtures (small boards under data/),
// with no frame run: tests call the matching and dropping passes directly,
// standing a board bubble in for the shot that has just landed there. Only
// levels 1, 2, 11, 20 and 34 keep the colours their files give.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/NullAudioEngine.h"
#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"

class MatchTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/match/data", "play/scene/data"});
        // Start-up fills the sound table in the game; here the test does.
        AudioManager::GetInstance()->init();
    }

    GameScene& board(int level) {
        GameScene& play = start(level);
        audio().clearCalls();
        return play;
    }

    static std::vector<CellKey> cellsOf(const std::vector<eng::Vec2>& cells) {
        std::vector<CellKey> out;
        for (eng::Vec2 c : cells) out.push_back(CellKey::of(c));
        std::sort(out.begin(), out.end());
        return out;
    }

    // The end-of-shot passes the after-shot step runs.
    static void endOfShot(GameScene& play) {
        play.Check_m_erasr_vt();
        play.check_Drops();
    }
};
