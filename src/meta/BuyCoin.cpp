/*
 * Builds the coin shop as a tree of nodes, then polls the gold count while the shop is on screen.
 * createBuy runs init, which records the current count in shownCoins_; onEnter starts a repeating
 * tick that compares the stored gold with that field. The free button only requests a video, so
 * new coins reach the shop through the polled count and not through a callback.
 */
#include "src/meta/BuyCoin.h"

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/common/AdPlayer.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/UserDataCenter.h"

namespace {

constexpr const char* kTickKey = "BuyCoin_coins";
constexpr const char* kFreePicture = "newres/btn_free.png";
constexpr const char* kFreeDownPicture = "newres/btn_free1.png";
// Spots on the background, as fractions of its size.
constexpr eng::Vec2 kCloseAt{0.92f, 0.78f};
constexpr eng::Vec2 kFreeAt{0.75f, 0.42f};
constexpr eng::Vec2 kCoinsAt{0.5f, 0.815f};

// A function-local static is built on first use, so a maker can be registered even during static
// initialisation.
BuyCoin::PopUpMaker& popUpMaker() {
    static BuyCoin::PopUpMaker maker;
    return maker;
}

}  // namespace

void BuyCoin::setCoinPopUp(PopUpMaker maker) { popUpMaker() = std::move(maker); }

eng::RefPtr<BuyCoin> BuyCoin::createBuy(bool transparent) {
    eng::RefPtr<BuyCoin> shop(new BuyCoin());
    return shop->init(transparent) ? shop : nullptr;
}

bool BuyCoin::init(bool transparent) {
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    setName("BuyCoin");
    setScale(visible.height / 1280.f);

    addDialogBackdrop(*this, transparent ? uint8_t(0) : kBackdropOpacity);

    TheMaskLayer* mask = DialogShell::addMask(*this);
    DialogShell::addHiddenLayout(*mask, kLayoutFile);
    eng::Sprite* background = DialogShell::addCentredBackground(*mask, kBackground);

    // Taken before the first tick, so that coins the player already owns do not count as a rise.
    shownCoins_ = BubbleDataCenter::getInstance()->getGold();
    eng::RefPtr<eng::ui::TextBMFont> label = eng::ui::TextBMFont::create(std::to_string(shownCoins_), kFont);
    label->setName(kCoinLabelName);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(DialogShell::spotOn(*background, kCoinsAt));
    background->addChild(label);
    coinLabel_ = label.get();

    addButtons(background);
    return true;
}

void BuyCoin::addButtons(eng::Node* background) {
    DialogShell::addCloseButton(*background, kCloseName, kCloseAt,
                                [this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchClose(t); });

    eng::RefPtr<eng::ui::Button> free =
        eng::ui::Button::create(kFreePicture, kFreeDownPicture, kFreeDownPicture);
    free->setName(kFreeName);
    free->setTag(1);
    free->setPosition(DialogShell::spotOn(*background, kFreeAt));
    // Asked once, while the button is built; without a video the button is dimmed and takes no
    // touches.
    const bool video = AdPlayer::hasAwardRedeo();
    free->setBright(video);
    free->setEnabled(video);
    free->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchFree(t); });
    background->addChild(free);
    free_ = free.get();
}

void BuyCoin::onEnter() {
    eng::Layer::onEnter();
    schedule([this](float) { followCoins(); }, kTickKey, kCoinTick);
}

void BuyCoin::onExit() {
    unschedule(kTickKey);
    eng::Layer::onExit();
}

void BuyCoin::followCoins() {
    const int coins = BubbleDataCenter::getInstance()->getGold();
    if (coins <= shownCoins_) return;
    // Stored before the pop-up, so a rise from 500 to 535 is announced once: the next tick finds
    // 535 and returns.
    shownCoins_ = coins;
    coinLabel_->setString(std::to_string(coins));
    showCoinPopUp();
}

// In play the coins only count up; on the map the pop-up also sends coins
// flying to the counter.
void BuyCoin::showCoinPopUp() {
    // Calling an empty std::function throws, hence the first test. The pop-up becomes a sibling of
    // the shop, so it needs the parent and can outlast the shop.
    if (!popUpMaker() || !getParent() || BubbleDataCenter::getInstance()->getInPlayScene()) return;
    if (eng::RefPtr<eng::Node> popUp = popUpMaker()(kCoinKind, kPopUpAmount))
        getParent()->addChild(popUp, kPopUpZ);
}

void BuyCoin::touchClose(eng::ui::TouchEventType type) {
    // Removal may drop the last reference to the shop, so nothing that uses its members may
    // follow.
    if (ButtonClick::acts(type)) removeFromParent();
}

void BuyCoin::touchFree(eng::ui::TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    free_->stopAllActions();
    BubbleDataCenter::customAnimationPlay4(this, free_);
    // The type must be in place before the video is requested, since the payout depends on it.
    UserDataCenter::setVideoType(kVideoType);
    AdPlayer::showAwardRedeo();
}
