#include "src/play/items/AddBallLight.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"

void AddBallLight::show(eng::Node* counter) {
    if (!counter) return;
    eng::ArmatureDataManager& data = eng::ArmatureDataManager::getInstance();
    if (!data.isFileLoaded(kFile)) data.addArmatureFileInfo(kFile);
    eng::RefPtr<eng::Armature> light = eng::Armature::create(kName);
    if (!light) return;
    light->setName(kName);
    const eng::Size size = counter->getContentSize();
    light->setPosition(size.width / 2.f, size.height / 2.f);
    if (counter->getScaleX() != 0.f) light->setScale(1.f / counter->getScaleX());
    light->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* a, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) a->removeFromParent();
        });
    counter->addChild(light);
    light->getAnimation()->playWithIndex(0);
}
