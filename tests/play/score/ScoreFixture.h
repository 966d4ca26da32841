// A play screen from the match fixtures plus the score's own levels, with
// the recording audio backend: tests award points, count shots as hits or
// misses and step frames.
#pragma once

#include <algorithm>
#include <string>

#include "engine/audio/NullAudioEngine.h"
#include "play/scene/SceneFixture.h"

class ScoreTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/score/data", "play/match/data", "play/scene/data"});
        AudioManager::GetInstance()->init();
    }

    GameScene& board(int level) {
        GameScene& play = start(level);
        audio().clearCalls();
        return play;
    }

    static int childrenNamed(const eng::Node& parent, const std::string& name) {
        const auto& children = parent.getChildren();
        return int(std::count_if(children.begin(), children.end(),
                                 [&](const auto& c) { return c->getName() == name; }));
    }

    // One shot that popped something.
    static void hitShot(GameScene& play) {
        play.comboShotFired();
        play.comb();
    }
};
