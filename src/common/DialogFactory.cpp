/*
 * Holds one maker function per dialog and calls it when a screen asks for that dialog. The set
 * functions fill the slots, a later maker replacing an earlier one, and the create functions read
 * them at each request, so registration has to come before opening. Nothing built is kept here:
 * each request runs the maker again, and the caller owns the result.
 */
#include "src/common/DialogFactory.h"

namespace {
DialogFactory::Maker& exitMaker() {
    static DialogFactory::Maker maker;
    return maker;
}
DialogFactory::Maker& aboutMaker() {
    static DialogFactory::Maker maker;
    return maker;
}
DialogFactory::Maker& coinShopMaker() {
    static DialogFactory::Maker maker;
    return maker;
}
DialogFactory::ItemShopMaker& itemShopMaker() {
    static DialogFactory::ItemShopMaker maker;
    return maker;
}
// Calling an empty std::function throws, so an unset slot is tested first.
eng::RefPtr<eng::Node> make(const DialogFactory::Maker& maker) { return maker ? maker() : nullptr; }
}  // namespace

void DialogFactory::setExitDialog(Maker maker) { exitMaker() = std::move(maker); }
void DialogFactory::setAboutDialog(Maker maker) { aboutMaker() = std::move(maker); }
void DialogFactory::setCoinShop(Maker maker) { coinShopMaker() = std::move(maker); }
eng::RefPtr<eng::Node> DialogFactory::createExitDialog() { return make(exitMaker()); }
eng::RefPtr<eng::Node> DialogFactory::createAboutDialog() { return make(aboutMaker()); }
eng::RefPtr<eng::Node> DialogFactory::createCoinShop() { return make(coinShopMaker()); }
void DialogFactory::setItemShop(ItemShopMaker maker) { itemShopMaker() = std::move(maker); }
eng::RefPtr<eng::Node> DialogFactory::createItemShop(int kind, ItemShopHost& host) {
    return itemShopMaker() ? itemShopMaker()(kind, host) : nullptr;
}
