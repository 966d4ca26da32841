// The launcher's shot counter, red and pulsing for the last five shots, and
// the swap hint that turns after five idle seconds.
#include <string>

#include "engine/action/Actions.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr const char* kBlueFont = "Layout/Res_Shared/Bule_ballNum.fnt";
constexpr const char* kRedFont = "Layout/Res_Shared/shootRed.fnt";
constexpr int kRedFrom = 5;  // shots left
constexpr float kIdleSeconds = 5.f;
constexpr float kHintTurnSeconds = 2.f;
constexpr float kHintFadeAfter = 1.f;
constexpr float kHintFadeSeconds = 1.f;

// The scales are absolute targets, so repeating the 0.7 second round does not let the size drift.
// It runs until someone stops it.
eng::RefPtr<eng::Action> pulse() {
    return eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f),
                                                            eng::ScaleTo::create(0.4f, 1.6f),
                                                            eng::ScaleTo::create(0.1f, 0.9f)));
}

}  // namespace

// The colour switches only when the limit is crossed, and the flag keeps a second pulse from being
// started on top of the first. Going from 6 to 5 turns the counter red, 4 changes just the text,
// and added shots that bring it to 8 turn it blue again.
void GameScene::Change_shoot_num(int n) {
    eng::ui::TextBMFont* label = launcherUi_.counter;
    if (!label) return;
    label->setString(std::to_string(n));
    bool& red = launcherUi_.redCounter;
    if (n <= kRedFrom && !red && !launcherUi_.levelEnded) {
        label->setFntFile(kRedFont);
        red = true;
        label->runAction(pulse());
    } else if ((n > kRedFrom || launcherUi_.levelEnded) && red) {
        label->setFntFile(kBlueFont);
        red = false;
        // The pulse can be stopped at any size up to 1.6, so the scale has to be put back by hand.
        label->stopAllActions();
        label->setScale(1.f);
    }
}

// Sets the flag alone; a red counter turns blue at the next Change_shoot_num and cannot turn red
// again while the flag is set.
void GameScene::lockShotCounter() { launcherUi_.levelEnded = true; }

// Idle time adds up until it exceeds five seconds, then starts again from zero. A swap also resets
// it.
void GameScene::Tishi_change_ball_action(float dt) {
    if (score_.goalReached) return;
    launcher_.idleTimer += dt;
    if (launcher_.idleTimer <= kIdleSeconds) return;
    launcher_.idleTimer = 0.f;
    change_ball_action();
}

void GameScene::change_ball_action() {
    eng::Node* hint = launcherUi_.hint;
    if (!hint) return;
    // The previous run ended faded out, so visibility and opacity are restored before each turn.
    // The fade starts after one second and ends together with the two-second turn.
    hint->stopAllActions();
    hint->setVisible(true);
    hint->setOpacity(255);
    hint->runAction(eng::Spawn::create(eng::RotateBy::create(kHintTurnSeconds, -360.f),
                                       eng::Sequence::create(eng::DelayTime::create(kHintFadeAfter),
                                                             eng::FadeOut::create(kHintFadeSeconds))));
}
