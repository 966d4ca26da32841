// A play screen of a player fixture level with play open, the shots followed
// frame by frame until the board is still again.
#pragma once

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "play/scene/SceneFixture.h"

class PlayerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"sim/player/data", "play/scene/data"});
    }

    // Play open on the level, its bubbles in the colours its file gives
    // them (the game shuffles the colours of most levels).
    GameScene& ready(int level) {
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        EXPECT_TRUE(still(play));
        repaint(play, level);
        return play;
    }
    static void repaint(const GameScene& play, int level) {
        char name[64];
        std::snprintf(name, sizeof name, "/tests/sim/player/data/LevelData/Level_%03d.csv", level);
        std::ifstream in(std::string(OG_SOURCE_DIR) + name);
        std::string line;
        for (int skip = 0; skip < 3; ++skip) std::getline(in, line);
        int kind, col, row, overlay;
        while (std::getline(in, line) &&
               std::sscanf(line.c_str(), "%d,%d,%d,%d", &kind, &col, &row, &overlay) == 4)
            if (auto it = play.board().map.find({col, row}); it != play.board().map.end())
                it->second->change_type(kind);
    }
    // Frames until no shot flies, nothing falls and the board has stopped
    // moving; false when that does not happen within `limit`.
    static bool still(const GameScene& play, int limit = 600) {
        for (int n = 0; n < limit; ++n) {
            if (play.shotSettled() && play.boardNode()->getNumberOfRunningActions() == 0 &&
                play.getNumberOfRunningActions() == 0)
                return true;
            frames(1);
        }
        return false;
    }
    // Where `shot` rests on the board, if it does.
    static std::optional<CellKey> cellOf(const GameScene& play, const Bubble& shot) {
        for (const auto& [key, bubble] : play.board().map)
            if (bubble.get() == &shot) return key;
        return std::nullopt;
    }
};
