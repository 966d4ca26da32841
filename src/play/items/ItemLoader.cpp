/*
 * Decides what a tap on an item button does and remembers which item is loaded, while the host
 * moves the balls and the bar shows the result. A tap can load, unload, switch or open the shop.
 * Loading costs nothing: the payment is made in fired, and refuseAim checks beforehand that it can
 * be met.
 */
#include "src/play/items/ItemLoader.h"

#include "src/data/BubbleDataCenter.h"
#include "src/play/items/GameBottom.h"
#include "src/play/items/ItemsHost.h"

void ItemLoader::pressed(int tag) {
    if (!host_.itemsTappable()) return;
    host_.playSound(kTapSound);
    tap(tag, false);
}

void ItemLoader::tap(int tag, bool afterPurchase) {
    if (!ItemStock::introduced(tag) || host_.outOfShots()) return;
    const int kind = ItemStock::kindOf(tag);
    if (loadedKind_ == ItemStock::kNoItem) {
        if (shopInstead(tag))
            openShop(tag);
        else
            load(kind);
        return;
    }
    if (loadedKind_ == kind) {
        // A second tap takes the ball out again, but buying the item already loaded must leave it
        // in.
        if (!afterPurchase) unload();
        return;
    }
    if (shopInstead(tag)) {
        openShop(tag);
        return;
    }
    switchTo(tag);
}

bool ItemLoader::shopInstead(int tag) const {
    return ItemStock::stock(tag) < 1 && BubbleDataCenter::getInstance()->getGold() < kBarPrice;
}

void ItemLoader::openShop(int tag) {
    // The shop counts from 1, so tag 2 opens shop 3.
    shopTag_ = tag + 1;
    host_.openItemShop(shopTag_);
}

void ItemLoader::load(int kind) {
    host_.playSound(kLoadSound);
    if (bar_) bar_->Item_scale(kind);
    boosterLoaded_ = true;
    loadedKind_ = kind;
    host_.pushItemBall(kind);
}

void ItemLoader::switchTo(int tag) {
    const int kind = ItemStock::kindOf(tag);
    // The ball in the launcher changes its kind instead of a second one being pushed, so there is
    // still just one extra shot.
    host_.changeCurrentKind(kind);
    host_.playSound(kLoadSound);
    // Must come before the new pulse, since it stops all the buttons.
    stopButtons();
    if (bar_) bar_->Item_scale(kind);
    loadedKind_ = kind;
}

void ItemLoader::unload() {
    // Asks the launcher itself, so that an ordinary ball is not popped.
    if (!ItemStock::isItemKind(host_.currentKind())) return;
    loadedKind_ = ItemStock::kNoItem;
    stopButtons();
    boosterLoaded_ = false;
    host_.popItemBall();
}

void ItemLoader::bought(int tag) {
    tap(tag, true);
    if (bar_) bar_->update_item_number();
}

bool ItemLoader::refuseAim() {
    const int kind = host_.currentKind();
    if (ItemStock::affordable(kind)) return false;
    openShop(ItemStock::tagOf(kind));
    return true;
}

void ItemLoader::fired(int kind) {
    const int tag = ItemStock::tagOf(kind);
    // A ball that is no shot item is neither reported nor paid.
    if (tag == ItemStock::kNoItem) return;
    host_.reportItemUse(kind);
    ItemStock::pay(tag);
    loadedKind_ = ItemStock::kNoItem;
    if (!bar_) return;
    bar_->update_item_number();
    bar_->Stop_item_action(bar_->button(tag));
}

void ItemLoader::idle(float dt) {
    if (loadedKind_ != ItemStock::kNoItem) return;
    idleTimer_ += dt;
    if (idleTimer_ <= kWiggleSeconds) return;
    idleTimer_ = 0.f;
    if (bar_) bar_->rand_item_dou();
}

void ItemLoader::stopButtons() {
    idleTimer_ = 0.f;
    if (bar_) bar_->stopAll();
}
