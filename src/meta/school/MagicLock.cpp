/*
 * Shows a dialog whose two buttons both do the same thing: close it. init raises the Show_Win flag
 * and onExit lowers it, so the map's online reward pop-up waits while the dialog is open.
 */
#include "src/meta/school/MagicLock.h"

#include "engine/ui/Helper.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"

namespace {
constexpr uint8_t kBackdropOpacity = 100;
}  // namespace

eng::RefPtr<MagicLock> MagicLock::create() {
    eng::RefPtr<MagicLock> dialog(new MagicLock());
    return dialog->init() ? dialog : nullptr;
}

bool MagicLock::init() {
    setName("MagicLock");
    addDialogBackdrop(*this, kBackdropOpacity);
    BubbleDataCenter::getInstance()->setShow_Win(true);
    TheMaskLayer* mask = DialogShell::addMask(*this);
    eng::Node* layout = DialogShell::addLayout(*mask, kLayoutFile);
    if (!layout) return true;
    auto onClose = [this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchClose(t); };
    eng::Node* yes = eng::ui::Helper::seekNodeByName(layout, "Button_lock_magic_yes");
    // The wobble starts only if the button was wired, so a missing one is not animated.
    if (DialogShell::wireButton(yes, onClose)) BubbleDataCenter::customAnimationPlay4(this, yes);
    DialogShell::wireButton(eng::ui::Helper::seekNodeByName(layout, "lock_magic_Close"), onClose);
    return true;
}

void MagicLock::onExit() {
    // Cleared here and not in touchClose, so the flag also drops when the dialog leaves along with
    // its parent.
    if (BubbleDataCenter::hasInstance()) BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::Layer::onExit();
}

void MagicLock::touchClose(eng::ui::TouchEventType type) {
    if (ButtonClick::acts(type)) removeFromParent();
}
