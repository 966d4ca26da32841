// A play screen of an end-of-level fixture level with play open, the level
// map reachable as in the game, and helpers to fire the last shot, touch a
// node and run frames until a dialog opens.
#pragma once

#include <functional>

#include "engine/input/EventDispatcher.h"
#include "play/scene/SceneFixture.h"
#include "src/common/SceneFactory.h"
#include "src/meta/SelectLevel.h"
#include "src/play/board/BubbleNum.h"

class EndLevelTest : public SceneTest {
public:
    static constexpr int kWinLevel = 1;    // the last shot clears the roof
    static constexpr int kLoseLevel = 2;   // the last shot clears nothing
    static constexpr int kBonusLevel = 3;  // the roof cleared with two shots to spare

protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/endlevel/data", "play/scene/data"});
        SceneFactory::setMapScene([] { return SelectLevel::scene(); });
    }
    void TearDown() override {
        SceneFactory::setMapScene(nullptr);
        SceneTest::TearDown();
    }

    GameScene& ready(int level) {
        // Level 2 would first introduce the Rainbow ball into the launcher.
        BubbleDataCenter::getInstance()->setWinLockRain(true);
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        frames(30);
        return play;
    }
    // Fires the current bubble, made `kind`, straight up.
    static void shootUp(GameScene& play, int kind) {
        play.launcher().queue.front()->change_type(kind);
        play.gamelayer_shoot(eng::Vec2{0.f, 1.f});
    }
    // Frames until `done` holds; false when it does not within `limit`.
    static bool runUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    static bool hasChild(const GameScene& play, const char* name) { return play.getChildByName(name); }
    // A tap at the centre of `node`, as a finger gives it.
    static void tap(const eng::Node& node) {
        const eng::Size s = node.getContentSize();
        const eng::Vec2 at = node.convertToWorldSpace({s.width / 2.f, s.height / 2.f});
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        events.queueTouch(eng::TouchPhase::Began, 0, at);
        events.queueTouch(eng::TouchPhase::Ended, 0, at);
        frames(1);
    }
};
