// Named steps that the construction, the opening and the per-frame update
// call in their places, whose rules live with the rule they belong to. A
// step of the opening that presents something continues the opening when
// it is done, so each of those goes straight on here.
#include "engine/action/Actions.h"
#include "src/play/scene/GameScene.h"

namespace {
constexpr float kAddShotsWait = 2.f;
}  // namespace

// ---- construction ----

// PENDING(shot items): the booster bar's counts and handlers.
void GameScene::init_Item_ui() {}

// ---- the opening ----

// PENDING(shot items): the level's item introduction, ending with Ready_game.
void GameScene::Item_unlock_presentation() {
    step("Item_unlock_presentation");
    Ready_game();
}

// PENDING(start boosters and potions): the lava booster's lava shots.
void GameScene::use_lave() {}

// PENDING(start boosters and potions): the yellow potion's meteor shower, before the gathering.
void GameScene::use_Sparksrain() {
    if (start_.boosts[0])
        use_addten();
    else
        Cohesion_ball();
}

// PENDING(start boosters and potions): the ten-ball booster's picture and burst, before its shots come.
void GameScene::use_addtenball() {
    check_poplayer();
    use_addten();
}

void GameScene::use_addten() {
    add_ball(5, {0.f, 0.f});
    runAction(eng::Sequence::create(eng::DelayTime::create(kAddShotsWait),
                                    eng::CallFunc::create([this] { Cohesion_ball(); })));
}

// PENDING(start boosters and potions): the red potion's demonstration, before play opens.
void GameScene::Start_Oracle() { End_all_other_item(); }

// PENDING(start boosters and potions): the sprite booster's butterfly; input comes at its end.
void GameScene::Start_ButterflyElf() { start_.inputEnabled = true; }

// PENDING(special bubbles): the three-eyed monsters' sight check.
void GameScene::ThreeEye_check_seen() {}
// PENDING(tutorial): the tutorial hints.
void GameScene::show_tutorial_hints() {}

// ---- the per-frame update ----

// PENDING(rewards): the online-reward countdown.
void GameScene::Countdown(float) {}
// PENDING(shot items): the booster buttons' shake timer.
void GameScene::Item_rand_shake(float) {}
