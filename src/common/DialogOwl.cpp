/*
 * Fetches the owl's animation data, hangs a new owl on the panel and starts it moving.
 */
#include "src/common/DialogOwl.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"

eng::Armature* DialogOwl::perchOn(eng::Node* panel, int z, eng::Vec2 offset) {
    if (!panel) return nullptr;
    eng::ArmatureDataManager& data = eng::ArmatureDataManager::getInstance();
    // Asking first avoids loading the files again for each dialog.
    if (!data.getArmatureData(kArmature)) data.addArmatureFileInfo(kPicture, kAtlas, kDescription);
    eng::RefPtr<eng::Armature> owl = eng::Armature::create(kArmature);
    if (!owl) return nullptr;
    const eng::Size size = panel->getContentSize();
    owl->setPosition(size.width / 2 + offset.x, size.height / 2 + offset.y);
    panel->addChild(owl, z);
    owl->getAnimation()->playWithIndex(0);
    // After addChild the panel keeps the owl alive, so the raw pointer is good only while the owl
    // stays there.
    return owl.get();
}
