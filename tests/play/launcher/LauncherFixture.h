// A play screen opened up to input, with the launcher fixtures (short
// queues) in front of the scene fixtures, and helpers to set the board's
// and the queue's kinds and to count the sounds played.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/audio/NullAudioEngine.h"
#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"

class LauncherTest : public SceneTest {
public:
    static constexpr int kSixShots = 50;
    static constexpr int kTwoShots = 51;
    static constexpr int kOneShot = 52;
    static constexpr int kFiveShots = 53;
    static constexpr int kTenShots = 1;

protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/launcher/data", "play/scene/data"});
        AudioManager::GetInstance()->init();
    }

    // The level opened and its launcher animations over.
    GameScene& open(int level, int startItem = 0) {
        GameScene& play = start(level, startItem);
        EXPECT_GE(framesUntilInput(play), 0);
        frames(10);
        return play;
    }

    static std::vector<int> queueKinds(const GameScene& play) {
        std::vector<int> kinds;
        for (const auto& b : play.launcher().queue) kinds.push_back(b->kind);
        return kinds;
    }
    static void setQueueKinds(GameScene& play, const std::vector<int>& kinds) {
        const auto& queue = play.launcher().queue;
        for (size_t i = 0; i < kinds.size() && i < queue.size(); ++i) queue[i]->change_type(kinds[i]);
    }
    // Recolours the board's colour cells in key order, cycling through `colours`
    // (empty: every colour cell becomes a black bubble).
    static void setBoardColours(GameScene& play, const std::vector<int>& colours) {
        size_t i = 0;
        for (const auto& [key, b] : play.board().map) {
            if (b->kind > BubbleNum::Violet) continue;
            b->change_type(colours.empty() ? int(BubbleNum::Black) : colours[i++ % colours.size()]);
        }
    }
};
