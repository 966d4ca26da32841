// A play screen of a fixture level with input open, and touches delivered
// straight to its handlers.
#pragma once

#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "play/scene/SceneFixture.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/scene/lineNode.h"

class AimTest : public SceneTest {
protected:
    // Level 1: a short board of five bubbles in the top-left corner.
    GameScene& ready(int startItem = 0) {
        GameScene& play = start(1, startItem);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        frames(5);  // past the settling time after the screen opened
        return play;
    }
    static eng::Touch at(eng::Vec2 p) { return eng::Touch{0, p, p, p}; }
    static bool began(GameScene& play, eng::Vec2 p) {
        eng::Touch t = at(p);
        return play.onTouchBegan(t);
    }
    static void moved(GameScene& play, eng::Vec2 p) {
        eng::Touch t = at(p);
        play.onTouchMoved(t);
    }
    static void ended(GameScene& play, eng::Vec2 p) {
        eng::Touch t = at(p);
        play.onTouchEnded(t);
    }
    static const lineNode& aimLine(const GameScene& play) { return *play.aimState().dots; }
    // The screen position of a board cell.
    static eng::Vec2 screenOf(const GameScene& play, eng::Vec2 cell) {
        return CCCalculate::Enter_pos_Back_pos(cell) + play.boardNode()->getPosition();
    }
    // The swap hint picture's box on screen.
    static eng::Rect swapHintBox(const GameScene& play) {
        const eng::Node* hint = play.launcher().widget->findDescendantByName("Image_change");
        return hint->getParent()->nodeToWorldTransform().applyRect(hint->getBoundingBox());
    }
    void SetUp() override {
        SceneTest::SetUp();
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Bubble/GameBubble.plist");
    }
};
