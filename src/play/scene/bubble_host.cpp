// What the bubbles ask of the play screen they live on.
#include "engine/anim/Armature.h"
#include "src/play/scene/GameScene.h"

void GameScene::onEnter() {
    eng::Layer::onEnter();
    BubbleHost::install(this);
}

void GameScene::onExit() {
    BubbleHost::uninstall(this);
    eng::Layer::onExit();
}

eng::RefPtr<eng::Armature> GameScene::comboEffect() {
    for (const auto& effect : warmUp_.comboDeaths) {
        if (!effect->getParent()) {
            effect->setColor(eng::Color3B::white());
            return effect;
        }
    }
    eng::RefPtr<eng::Armature> made = eng::Armature::create("XC_lianxiao_Effect");
    if (made) warmUp_.comboDeaths.push_back(made);
    return made;
}

// A black hole's second-to-last hit and a fire ball's trail show nothing of
// their own: the hole's spin and the ball's flame already carry them.
void GameScene::blackHoleHurt(Bubble&) {}
void GameScene::fireTrail(Bubble&) {}
