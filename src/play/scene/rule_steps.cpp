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

// Hosts the booster bar's counts and handlers (shot items).
void GameScene::init_Item_ui() {}
// Hosts the trapped animals (save mode).
void GameScene::init_animal() {}
// Hosts the bosses (hit mode).
void GameScene::init_Boss() {}

// ---- input ----

// Hosts the back key (settings and pause).
void GameScene::onKeyReleased(eng::KeyCode) {}

// ---- the opening ----

// The level's item introduction (shot items) plays here and ends with Ready_game.
void GameScene::Item_unlock_presentation() {
    step("Item_unlock_presentation");
    Ready_game();
}

// Hosts the lava booster's lava shots (start boosters).
void GameScene::use_lave() {}

// The yellow potion's meteor shower (start boosters) plays here before the gathering.
void GameScene::use_Sparksrain() {
    if (start_.boosts[0])
        use_addten();
    else
        Cohesion_ball();
}

// The ten-ball booster's picture and burst (start boosters) play here before its shots come.
void GameScene::use_addtenball() {
    check_poplayer();
    use_addten();
}

void GameScene::use_addten() {
    add_ball(5, {0.f, 0.f});
    runAction(eng::Sequence::create(eng::DelayTime::create(kAddShotsWait),
                                    eng::CallFunc::create([this] { Cohesion_ball(); })));
}

// The red potion's demonstration (start boosters) plays here before play opens.
void GameScene::Start_Oracle() { End_all_other_item(); }

// The sprite booster's butterfly (start boosters) flies here; input comes at its end.
void GameScene::Start_ButterflyElf() { start_.inputEnabled = true; }

// Hosts the three-eyed monsters' sight check (special bubbles).
void GameScene::ThreeEye_check_seen() {}
// Hosts the tutorial hints (tutorial).
void GameScene::show_tutorial_hints() {}
// Hosts the boss's place (hit mode).
void GameScene::place_boss() {}

// ---- the per-frame update ----

// Hosts the online-reward countdown (rewards).
void GameScene::Countdown(float) {}
// Hosts the booster buttons' shake timer (shot items).
void GameScene::Item_rand_shake(float) {}
