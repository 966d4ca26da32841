// The level map on the game's real layout, tables and generated pictures,
// with an empty store, the recording audio backend, a pinned wall clock and
// no map hooks registered.
#pragma once

#include <string>

#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/MapHooks.h"
#include "src/meta/SelectLevel.h"
#include "support/ResourceFolders.h"
#include "tests/app/AppFixture.h"

class MapTest : public AppTest {
protected:
    static constexpr int64_t kEpoch = 1700000000;

    void SetUp() override {
        AppTest::SetUp();
        // Start-up registers the rewards and gates; these tests run the map without them.
        MapHooks::get() = MapHooks{};
        ogtest::searchTestDataThenGame();
        eng::WallClock::pin(kEpoch);
    }
    void TearDown() override {
        MapHooks::get() = MapHooks{};
        AppTest::TearDown();
    }

    SelectLevel* openMap() {
        run(SelectLevel::scene());
        return map();
    }
    static SelectLevel* map() { return dynamic_cast<SelectLevel*>(running()->getChildByName("SelectLevel")); }
    // Unlocked and revealed up to `level`.
    static void reach(int level, int revealed = 0) {
        store().setInt("INT_INT_UNLOCK_NUM", level);
        store().setInt("INT_INT_SHOW_LEVEL", revealed ? revealed : level);
    }
    static BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }
    static void seconds(float s) { frames(int(s * 40.f + 0.5f)); }

    static eng::Vec2 centreOf(const eng::Node& node) {
        const eng::Size s = node.getContentSize();
        return node.convertToWorldSpace({s.width / 2, s.height / 2});
    }
    static void touch(eng::TouchPhase phase, eng::Vec2 at) {
        eng::Director::getInstance().getEventDispatcher().queueTouch(phase, 0, at);
        frames(1);
    }
    static void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Vec2 at = centreOf(*node);
        touch(eng::TouchPhase::Began, at);
        touch(eng::TouchPhase::Ended, at);
    }
    static void backKey() {
        eng::Director::getInstance().getEventDispatcher().queueKey(eng::KeyCode::Back, false);
        frames(1);
    }
};
