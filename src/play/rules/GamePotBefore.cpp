/*
 * Slides the score panel up or down when the falling count crosses between zero and one, and swaps
 * it with the doubled panel by visibility alone. Both panels are looked up by name once, and a
 * missing one is skipped.
 */
#include "src/play/rules/GamePotBefore.h"

#include "engine/action/MoveTo.h"
#include "engine/ui/Helper.h"

GamePotBefore::GamePotBefore(eng::Size visible) : PotLayer(visible, kLayoutFile, "daiji_1") {
    scorePanel_ = eng::ui::Helper::seekNodeByName(getLayout(), "Panel_drop_score");
    doublePanel_ = eng::ui::Helper::seekNodeByName(getLayout(), "Panel_drop_score_double");
    if (scorePanel_) {
        scorePanel_->setVisible(true);
        scorePanel_->setPosition(kPanelDown);
    }
    if (doublePanel_) doublePanel_->setVisible(false);
}

eng::RefPtr<GamePotBefore> GamePotBefore::create(eng::Size visible) {
    return eng::RefPtr<GamePotBefore>(new GamePotBefore(visible));
}

void GamePotBefore::Show_pot_score(int fallingCount) {
    // panelUp_ lets a move start only when the state changes, so calling this every frame does not
    // restart the slide.
    if (fallingCount >= 1 && !panelUp_) {
        panelUp_ = true;
        if (!scorePanel_) return;
        scorePanel_->stopAllActions();
        scorePanel_->runAction(eng::MoveTo::create(kPanelSeconds, kPanelUp));
    } else if (fallingCount < 1 && panelUp_) {
        panelUp_ = false;
        if (scorePanel_) scorePanel_->runAction(eng::MoveTo::create(kPanelSeconds, kPanelDown));
    }
}

void GamePotBefore::showDoublePanel(bool on) {
    if (scorePanel_) scorePanel_->setVisible(!on);
    if (doublePanel_) doublePanel_->setVisible(on);
}

void GamePotBefore::stop_shake(GamePotAfter* back) {
    // The back layer only gets its timeline reset here; its jiggle ends through its own
    // stop_shake.
    showIdleFirstFrame();
    if (back) back->showIdleFirstFrame();
    stopLayoutShake();
}
