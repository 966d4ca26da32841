// The start boosters' and potions' entries of the opening and of the
// after-shot step, which their rules (StartBoosters) carry out, and what
// those rules ask of the screen.
#include "src/play/board/Bubble.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/items/StartBoosters.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr const char* kSwapButton = "Image_shoot";

}  // namespace

void GameScene::init_start_boosters() {
    boosters_ = StartBoosters::create(*this, {W_, H_});
    addChild(boosters_);
}

void GameScene::use_lave() {
    step("use_lave");
    boosters_->use_lave(start_.boosts[1]);
}

void GameScene::use_Sparksrain() {
    step("use_Sparksrain");
    boosters_->use_Sparksrain(start_.boosts[0]);
}

void GameScene::use_addtenball() {
    step("use_addtenball");
    boosters_->use_addtenball();
}

void GameScene::Start_Oracle() {
    step("Start_Oracle");
    boosters_->Start_Oracle();
}

void GameScene::aimExplanation() {
    step("Start_aim");
    boosters_->showAimExplanation();
}

void GameScene::Start_ButterflyElf() {
    step("Start_ButterflyElf");
    boosters_->Start_ButterflyElf();
}

void GameScene::butterflyAfterShot() { boosters_->afterShot(start_.boosts[2]); }

// ---- what the boosters ask of the screen ----

eng::Node* GameScene::boosterSwapButton() {
    return launcher_.widget ? launcher_.widget->findDescendantByName(kSwapButton) : nullptr;
}

void GameScene::boosterDarken(bool on) {
    if (on)
        LightIngAll_black();
    else
        LightIngAll_black_off();
}

bool GameScene::shotItemInFront() const {
    return !launcher_.queue.empty() && CCCalculate::Check_is_shoot_item(launcher_.queue.front()->kind);
}

void GameScene::boosterRestoreSlot(size_t index) {
    const int slot = slotOf(index);
    if (slot < 0) return;
    Bubble& b = *launcher_.queue[index];
    b.setPosition(slotPosition(slot));
    b.setScale(slotScale(index) * b.baseScale);
}

bool GameScene::flyingWithBat(const Bubble& b) const {
    for (const auto& [cell, carrier] : bats_.targets)
        if (carrier.get() == &b) return true;
    return false;
}

void GameScene::boosterRemoveAndDrop() {
    Check_m_erasr_vt();
    check_Drops();
}

void GameScene::boosterInput(bool on) {
    // A butterfly still in the air when the level ends leaves aiming off.
    start_.inputEnabled = on && start_.playRunning && !score_.goalReached;
}
