// The figures beside the launcher: the witch who fires the shots, her cat
// and the spell book. Built first, so the board and the HUD draw over them
// where they meet.
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kCharacterZ = 1;
constexpr eng::Vec2 kBookAt{590.f, 220.f};
constexpr eng::Vec2 kCatAt{590.f, 275.f};
constexpr float kWitchXFactor = 0.1458f;   // of W
constexpr float kWitchYFactor = 0.09375f;  // of H
// The witch stands 0.4730769 of 0.8125·H tall (0.384375·H).
constexpr float kWitchHeightShare = 0.4730769f;
constexpr float kWitchFrameFactor = 0.8125f;

// The armature, its description read first if the title has not yet done so.
eng::RefPtr<eng::Armature> armature(const char* name, const char* file) {
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

}  // namespace

void GameScene::init_Witch_cat() {
    character_.book = eng::Sprite::create("Book.png");
    character_.book->setPosition(kBookAt);
    addChild(character_.book, kCharacterZ);

    character_.cat = armature("Cat", "Cat/Cat.ExportJson");
    if (character_.cat) {
        character_.cat->setPosition(kCatAt);
        addChild(character_.cat, kCharacterZ);
        character_.cat->getAnimation()->play("Idle");
    }

    character_.witch = armature("daiji", "daiji/daiji.ExportJson");
    if (character_.witch) {
        float height = character_.witch->getContentSize().height;
        if (height > 0.f) character_.witch->setScale(kWitchHeightShare / (height / (kWitchFrameFactor * H_)));
        character_.witch->setPosition(kWitchXFactor * W_, kWitchYFactor * H_);
        addChild(character_.witch, kCharacterZ);
        character_.witch->getAnimation()->play("daiji");
    }
}
