/*
 * Puts a self-removing light on the counter node, centred in the counter's own coordinates.
 */
#include "src/play/items/AddBallLight.h"

#include "engine/anim/Armature.h"
#include "src/play/board/OneShotEffect.h"

void AddBallLight::show(eng::Node* counter) {
    if (!counter) return;
    eng::RefPtr<eng::Armature> light = loadArmature(kName, kFile);
    if (!light) return;
    light->setName(kName);
    const eng::Size size = counter->getContentSize();
    light->setPosition(size.width / 2.f, size.height / 2.f);
    // As a child the light inherits the counter's scale, so the inverse cancels it: at 0.5 the
    // light gets 2. Zero can't be inverted.
    if (counter->getScaleX() != 0.f) light->setScale(1.f / counter->getScaleX());
    light->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* a, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) a->removeFromParent();
        });
    counter->addChild(light);
    light->getAnimation()->playWithIndex(0);
}
