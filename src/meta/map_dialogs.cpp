// Opening the pre-level dialog and the shops over the map.
#include "src/data/BubbleDataCenter.h"
#include "src/meta/BuyCoin.h"
#include "src/meta/LockLevel.h"
#include "src/meta/SelectLevel.h"
#include "src/meta/StartLevel.h"

namespace {
// One above the pre-level dialogs at z 0, so the shop covers them.
constexpr int kCoinShopZ = 1;
}  // namespace

// The limit is the revealed level, not the unlocked one. The gate is asked about only for the
// unlocked level, so a gate level already passed stays playable.
bool SelectLevel::canStartLevel(int level) const {
    if (level < 1 || level > buttons_.revealed) return false;
    return !(level == buttons_.unlocked && isGateClosed(level));
}

void SelectLevel::Show_StartLevelByLevel(int level) {
    if (!canStartLevel(level)) return;
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Stored before the dialog is made; showBaoLevel later reopens the level kept here.
    dc.setCurrLevel(level);
    if (dc.isLockMagic())
        addDialog(LockLevel::createLevel(level), 0);
    else
        addDialog(StartLevel::createLevel(level), 0);
}

void SelectLevel::showBaoLevel() { Show_StartLevelByLevel(BubbleDataCenter::getInstance()->getCurrLevel()); }

void SelectLevel::showWindowBuyGold() { addDialog(BuyCoin::createBuy(false), kCoinShopZ); }

void SelectLevel::setHieLogin() {
    if (frame_.loginGlow) frame_.loginGlow->setVisible(false);
}

// Accepts null, so callers can pass a factory's or hook's result straight in.
void SelectLevel::addDialog(const eng::RefPtr<eng::Node>& dialog, int z) {
    if (dialog) addChild(dialog, z);
}
