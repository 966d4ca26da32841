// A dialog over the play screen sits on a mask: its own buttons take the
// touch, the board under it never sees one.
#include <gtest/gtest.h>

#include "engine/ui/Helper.h"
#include "play/scene/SceneFixture.h"
#include "src/meta/BuyCoin.h"

namespace {

class MaskOverPlayTest : public SceneTest {
protected:
    // Runs one frame after queueing, so the touch has been dispatched before the caller checks its
    // effect.
    static void touchAt(eng::TouchPhase phase, eng::Vec2 at) {
        eng::Director::getInstance().getEventDispatcher().queueTouch(phase, 0, at);
        frames(1);
    }
};

TEST_F(MaskOverPlayTest, TheDialogTakesTouchesAndTheBoardBelowDoesNot) {
    GameScene& play = start(1);
    // A negative count stops the test before any touch is sent.
    ASSERT_GE(framesUntilInput(play), 0);
    frames(10);
    const int shots = play.launcher().shotCount;
    eng::RefPtr<BuyCoin> shop = BuyCoin::createBuy(false);
    play.addChild(shop, 200);
    frames(2);

    // The same point is touched again once the dialog is closed. Only that later aim proves the
    // point lies on the live board, so the null target here is due to the dialog.
    const eng::Vec2 board{300.f, 900.f};
    touchAt(eng::TouchPhase::Began, board);
    EXPECT_EQ(play.aimState().aimTarget, nullptr);
    touchAt(eng::TouchPhase::Ended, board);
    frames(20);
    EXPECT_EQ(play.launcher().shotCount, shots);

    eng::Node* close = eng::ui::Helper::seekNodeByName(shop.get(), BuyCoin::kCloseName);
    ASSERT_NE(close, nullptr);
    // Touches are queued in world coordinates, so the button's position is converted first.
    const eng::Vec2 at = close->convertToWorldSpaceAR({});
    touchAt(eng::TouchPhase::Began, at);
    touchAt(eng::TouchPhase::Ended, at);
    // The test's own reference keeps the dialog alive after it leaves the play screen, so its
    // parent can still be asked for.
    EXPECT_EQ(shop->getParent(), nullptr);

    touchAt(eng::TouchPhase::Began, board);
    EXPECT_NE(play.aimState().aimTarget, nullptr);
}

}  // namespace
