// Without their layout files the dialogs still open, show nothing to tap
// and do their part of the rules that needs no widget.
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "src/app/CAboutLayer.h"
#include "src/app/ExitGame.h"
#include "src/common/PBGameSet.h"
#include "src/common/PauseLayer.h"
#include "tests/app/dialogs/DialogFixture.h"

namespace {

class MissingLayoutsTest : public DialogTest {
protected:
    // The base class sets up the full content first, and the narrower search comes after it. In
    // the other order the base class would put the dialogs' layouts back and nothing would be
    // missing.
    void SetUp() override {
        DialogTest::SetUp();
        useResources({"layout"});
    }
};

TEST_F(MissingLayoutsTest, EveryDialogOpensEmpty) {
    eng::Layer* screen = openScreen("GameScene");
    eng::RefPtr<PBGameSet> settings = PBGameSet::create(true);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->getLayout(), nullptr);
    screen->addChild(settings, 20);
    settings->open();
    EXPECT_TRUE(settings->isOpen());
    // The panel is open at this point, so locking play has to close it even though it has no
    // widgets.
    settings->setPlayLocked(true);
    EXPECT_FALSE(settings->isOpen());

    eng::RefPtr<ExitGame> exit = ExitGame::create();
    ASSERT_TRUE(exit);
    screen->addChild(exit, 5);
    EXPECT_EQ(exit->getLayout(), nullptr);
    EXPECT_EQ(exit->getOwl(), nullptr);

    eng::RefPtr<CAboutLayer> about = CAboutLayer::create();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->getExitButton(), nullptr);

    eng::RefPtr<eng::Node> mover = eng::Node::create();
    screen->addChild(mover);
    // The move is started before the pause, so the pause has to stop an action that is already
    // running. Unpaused, ten frames would carry the node part of the way to 40.
    mover->runAction(eng::MoveBy::create(1.f, {40.f, 0.f}));
    PauseLayer* pause = PauseLayer::pause_game(screen);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getResumeButton(), nullptr);
    frames(10);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 0.f);
}

}  // namespace
