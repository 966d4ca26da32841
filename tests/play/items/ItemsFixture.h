// A play screen opened up to input on the items fixtures (eight full rows;
// three bubbles at the left of row 0), the launcher's one-shot level or the
// game's own levels, with
// helpers to set the stocks, the introductions and the coins first.
#pragma once

#include <string>

#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/items/GameBottom.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/items/ItemStock.h"

class ItemsTest : public SceneTest {
public:
    static constexpr int kFullRows = 60;
    static constexpr int kLeftOfRowZero = 61;
    static constexpr int kOneShot = 52;  // the launcher fixtures' level with one shot

protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The items' tests introduce what they need themselves.
        BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
        dc.setWinLockRain(false);
        dc.setWinLockFire(false);
        dc.setWinLockMagic(false);
        ogtest::searchTestDataThenGame({"play/items/data", "play/launcher/data", "play/scene/data"});
        AudioManager::GetInstance()->init();
    }

    // Stock, introduction and coins before the level starts.
    static void give(int tag, int stock, bool introduced = true) {
        ItemStock::setStock(tag, stock);
        if (introduced) ItemStock::setIntroduced(tag);
    }
    static void coins(int n) { BubbleDataCenter::getInstance()->setGold(n); }

    // The level opened and its launcher animations over.
    GameScene& open(int level) {
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play, 2000), 0);
        frames(10);
        return play;
    }

    static int frontKind(const GameScene& play) {
        return play.launcher().queue.empty() ? -1 : play.launcher().queue.front()->kind;
    }
    static bool shopOpen(const GameScene& play) { return play.getChildByName("BuyItem") != nullptr; }
    static int bubblesInRow(const GameScene& play, int row) {
        int n = 0;
        for (const auto& [key, b] : play.board().map) n += key.row == row ? 1 : 0;
        return n;
    }
    // A tap at the centre of `node`, as a finger gives it.
    static void tap(const eng::Node& node) {
        const eng::Size s = node.getContentSize();
        const eng::Vec2 at = node.convertToWorldSpace({s.width / 2.f, s.height / 2.f});
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        events.queueTouch(eng::TouchPhase::Began, 0, at);
        events.queueTouch(eng::TouchPhase::Ended, 0, at);
        frames(1);
    }
    // Runs frames until no shot flies and the after-shot step is over.
    static bool settle(const GameScene& play, int limit = 600) {
        for (int n = 0; n < limit; ++n) {
            frames(1);
            if (play.shotSettled()) return true;
        }
        return false;
    }
};
