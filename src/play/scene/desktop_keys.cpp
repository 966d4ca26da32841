// The desktop's keys on the play screen. On a phone the back key belongs to
// the platform side here; a desktop player pauses with Escape, P or a pad's
// Start, and may aim with the keys or a pad beside the mouse.
#include "engine/scene/Director.h"
#include "src/common/GameDialog.h"
#include "src/common/PBGameSet.h"
#include "src/common/PauseLayer.h"
#include "src/play/scene/GameScene.h"
#include "src/play/scene/KeyboardAim.h"
#include "src/play/tutorial/NewbieGuideLayer.h"

namespace {

bool isPauseKey(eng::KeyCode key) {
    return key == eng::KeyCode::Back || key == eng::KeyCode::P || key == eng::KeyCode::PadStart;
}

}  // namespace

void GameScene::onKeyPressed(eng::KeyCode key) {
    if (!isPlayInFront()) return;
    keyboardAim_->onKeyPressed(key, eng::Director::getInstance().getEventDispatcher().isShiftHeld());
}

void GameScene::onKeyReleased(eng::KeyCode key) {
    if (!isPauseKey(key)) return;
    if (PauseLayer* pause = pauseDialog())
        pause->resumePlay();
    else
        pauseFromDesktop();
}

bool GameScene::pauseFromDesktop() {
    return start_.playRunning && !dialogOverPlay() && parts_.settings && parts_.settings->openPause();
}

PauseLayer* GameScene::pauseDialog() const {
    auto* pause = dynamic_cast<PauseLayer*>(getChildByName(PauseLayer::kName));
    return pause && !pause->isLeaving() ? pause : nullptr;
}

// The folded-out settings panel takes any touch to fold in, so it covers play too.
bool GameScene::isPlayInFront() const {
    return start_.playRunning && !dialogOverPlay() && !(parts_.settings && parts_.settings->isOpen());
}

// An open guide counts too: it lies above the pause dialog and would take its
// touches, so the back key leaves the guide to be answered first.
bool GameScene::dialogOverPlay() const {
    for (const eng::RefPtr<eng::Node>& child : getChildren()) {
        if (child == parts_.settings) continue;
        if (dynamic_cast<const GameDialog*>(child.get()) ||
            dynamic_cast<const NewbieGuideLayer*>(child.get()))
            return true;
    }
    return false;
}
