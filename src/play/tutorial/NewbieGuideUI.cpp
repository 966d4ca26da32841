/*
 * Builds the speech panel from its layout and a pointer that starts hidden at scale zero, then
 * swaps the picture for each lead type and reveals the pointer once it is given a position. Both
 * parts are optional: the setters skip whichever one is null.
 */
#include "src/play/tutorial/NewbieGuideUI.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "src/common/DialogShell.h"
#include "src/play/tutorial/LeadType.h"

namespace {
constexpr const char* kPointerPicture = "UI_XSYD_Am/UI_XSYD_Am0.png";
constexpr const char* kPointerAtlas = "UI_XSYD_Am/UI_XSYD_Am0.plist";
constexpr const char* kPointerFile = "UI_XSYD_Am/UI_XSYD_Am.ExportJson";
}  // namespace

eng::RefPtr<NewbieGuideUI> NewbieGuideUI::create() {
    eng::RefPtr<NewbieGuideUI> ui(new NewbieGuideUI());
    ui->build();
    return ui;
}

void NewbieGuideUI::build() {
    setName("NewbieGuideUI");
    layout_ = DialogShell::addLayout(*this, kLayoutFile);
    eng::ArmatureDataManager& data = eng::ArmatureDataManager::getInstance();
    // The shared manager is asked first, so a later guide reuses the animation data already
    // registered under this name.
    if (!data.getArmatureData(kPointer))
        data.addArmatureFileInfo(kPointerPicture, kPointerAtlas, kPointerFile);
    eng::RefPtr<eng::Armature> pointer = eng::Armature::create(kPointer);
    // pointer_ then stays null, and setArmaturePosition() does nothing.
    if (!pointer) return;
    pointer->setVisible(false);
    pointer->setScale(0.f);
    addChild(pointer, kPointerZ);
    pointer->getAnimation()->playWithIndex(0);
    pointer_ = pointer.get();
}

void NewbieGuideUI::setLeadType(int type) {
    leadType_ = type;
    const char* picture = tutorial::leadPicture(type);
    eng::Node* panel = layout_ ? eng::ui::Helper::seekNodeByName(layout_, "change_world") : nullptr;
    // An unknown type has no picture, so the panel keeps the one it shows.
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(panel); image && picture) image->loadTexture(picture);
}

void NewbieGuideUI::setArmaturePosition(eng::Vec2 position) {
    if (!pointer_) return;
    pointer_->setVisible(true);
    pointer_->setScale(1.f);
    pointer_->setPosition(position);
}
