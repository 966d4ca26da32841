// A play screen of a boss or animal fixture level: the mode's own rules
// read back, frames until play is open (and the fairy has landed), a shot
// fired straight up, and frames until a condition holds.
#pragma once

#include <functional>

#include "play/scene/SceneFixture.h"
#include "src/common/AudioManager.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/modes/HitMode.h"
#include "src/play/modes/SaveMode.h"
#include "src/play/rules/GameBox2dNode.h"

class ModesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/modes/data", "play/scene/data"});
        AudioManager::GetInstance()->init();  // the sound table, as the title reads it
    }

    static const HitMode& hit(const GameScene& play) {
        return dynamic_cast<const HitMode&>(play.modeRules());
    }
    static const SaveMode& save(const GameScene& play) {
        return dynamic_cast<const SaveMode&>(play.modeRules());
    }

    // Play is open with input on; on a hit level the fairy has landed. A
    // screen already running is replaced by the new one.
    GameScene& ready(int level) {
        start(level);
        frames(1);
        GameScene& play = *GameScene::running();
        const bool bosses = play.board().record.mode == LevelMode::Hit;
        EXPECT_TRUE(runUntil([&] {
            return play.isPlayRunning() && play.isInputEnabled() && !(bosses && hit(play).fairyFlying());
        }));
        frames(10);
        return play;
    }
    // Fires the current bubble, made `kind`, straight up from the launcher.
    static void shootUp(GameScene& play, int kind) {
        play.launcher().queue.front()->change_type(kind);
        play.gamelayer_shoot(eng::Vec2{0.f, 1.f});
    }
    // The current bubble becomes `kind`, as a shot about to strike.
    static void load(GameScene& play, int kind) { play.launcher().queue.front()->change_type(kind); }
    // Frames until `done` holds; false when it does not within `limit`.
    static bool runUntil(const std::function<bool()>& done, int limit = 1600) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // How many falling bodies are animal cells.
    static int fallingAnimalCells(const GameScene& play) {
        const GameBox2dNode& physics = *play.parts().physics;
        int n = 0;
        for (size_t i = 0; i < physics.fallingCount(); ++i)
            n += physics.fallingAt(i).kind == BubbleNum::AnimalPart ? 1 : 0;
        return n;
    }
};
