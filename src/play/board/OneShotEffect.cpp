/*
 * Creates armatures from their data files and plays one movement on a parent, removing the effect
 * on completion.
 */
#include "src/play/board/OneShotEffect.h"

#include <string>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/scene/Node.h"

eng::RefPtr<eng::Armature> loadArmature(const char* name, const char* file) {
    eng::ArmatureDataManager& data = eng::ArmatureDataManager::getInstance();
    // The file's data must be registered before create() looks up the name; repeat calls skip that
    // load.
    if (!data.isFileLoaded(file)) data.addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

eng::Armature* playOneShot(eng::Node& parent, const char* name, const char* file, int movement, int z,
                           eng::Vec2 at, float scale) {
    eng::RefPtr<eng::Armature> effect = loadArmature(name, file);
    if (!effect) return nullptr;
    effect->setName(name);
    effect->setPosition(at);
    effect->setScale(scale);
    parent.addChild(effect, z);
    effect->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* a, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) a->removeFromParent();
        });
    effect->getAnimation()->playWithIndex(movement, 0);
    // The local reference ends here and the parent keeps the effect alive, so this pointer is good
    // only until the effect is removed.
    return effect.get();
}
