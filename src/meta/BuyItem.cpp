/*
 * Sells one kind of shot item and reports the result to the host that opened the shop. init places
 * two pictures, lines up a free and a buy button with them, and subscribes to the video reward
 * notification. A purchase and a rewarded video both end in grant, which removes the shop and
 * calls the host; closing takes the other exit, back_use_item_ball. The host is held by reference
 * and must outlive the shop.
 */
#include "src/meta/BuyItem.h"

#include "engine/notify/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/common/AdPlayer.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogFactory.h"
#include "src/common/DialogShell.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/UserDataCenter.h"

namespace {

// Indexed by kind - 1, and its length sets the highest kind that createBuy accepts, so the order
// must follow the kinds.
constexpr const char* kPictures[] = {"newres/reward_rainbow.png", "newres/reward_firee_ball.png",
                                     "newres/reward_magic_ball.png"};
constexpr const char* kFreePicture = "newres/btn_free.png";
constexpr const char* kFreeDownPicture = "newres/btn_free1.png";
constexpr const char* kBuyPicture = "newres/btn_buy.png";
constexpr int kCoinShopZ = 1;
// Spots on the background, as fractions of its size.
constexpr eng::Vec2 kCloseAt{0.92f, 0.81f};
constexpr eng::Vec2 kUpperPictureAt{0.18f, 0.61f};
constexpr float kLowerPictureDrop = 1.35f;  // picture heights
constexpr float kButtonsX = 0.77f;

void addToStock(int kind, int n) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    switch (kind) {
        case 1:
            return dc.setRainBowBallNum(dc.getRainBowBallNum() + n);
        case 2:
            return dc.setFireBallNum(dc.getFireBallNum() + n);
        // Only kind 3 gets here, because createBuy refuses every kind outside the table.
        default:
            return dc.setMagicBallNum(dc.getMagicBallNum() + n);
    }
}

}  // namespace

eng::RefPtr<BuyItem> BuyItem::createBuy(int kind, ItemShopHost& host) {
    // Checked before construction, since addPictures uses the kind as an array index without a
    // further test.
    if (kind < 1 || kind > int(std::size(kPictures))) return nullptr;
    eng::RefPtr<BuyItem> shop(new BuyItem(kind, host));
    return shop->init() ? shop : nullptr;
}

// The observer's lambda captures this, so it must not stay registered once the shop is gone.
BuyItem::~BuyItem() { eng::NotificationCenter::getInstance().removeAllObservers(this); }

bool BuyItem::init() {
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    setName("BuyItem");
    // The layout is scaled by width: a visible width of 1080 gives a scale of 1.5.
    setScale(visible.width / 720.f);
    addDialogBackdrop(*this, 0);
    TheMaskLayer* mask = DialogShell::addMask(*this);
    mask->set_black(kMaskOpacity);
    DialogShell::addHiddenLayout(*mask, kLayoutFile);
    eng::Sprite* background = DialogShell::addCentredBackground(*mask, kBackground);
    // Must run before addButtons, which takes the heights of its two buttons from upper_ and
    // lower_.
    addPictures(*background);
    addButtons(*background);
    eng::NotificationCenter::getInstance().addObserver(
        this, [this](eng::Ref*) { videoRewarded(); }, kNotification);
    return true;
}

void BuyItem::addPictures(eng::Node& background) {
    const char* file = kPictures[kind_ - 1];
    upper_ = DialogShell::spotOn(background, kUpperPictureAt);
    lower_ = upper_;
    for (eng::Vec2* at : {&upper_, &lower_}) {
        eng::RefPtr<eng::Sprite> picture = eng::Sprite::create(file);
        if (!picture) continue;
        // The drop depends on the height of the loaded picture, so it is worked out in the second
        // pass: a picture 100 high puts the lower one 135 below the upper.
        if (at == &lower_) lower_.y -= kLowerPictureDrop * picture->getContentSize().height;
        picture->setPosition(*at);
        background.addChild(picture);
    }
}

void BuyItem::addButtons(eng::Node& background) {
    DialogShell::addCloseButton(background, kCloseName, kCloseAt,
                                [this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchClose(t); });
    const float x = kButtonsX * background.getContentSize().width;

    eng::RefPtr<eng::ui::Button> free =
        eng::ui::Button::create(kFreePicture, kFreeDownPicture, kFreeDownPicture);
    free->setName(kFreeName);
    free->setPosition({x, upper_.y});
    const bool video = AdPlayer::hasAwardRedeo();
    free->setBright(video);
    free->setEnabled(video);
    free->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchFree(t); });
    background.addChild(free);
    free_ = free.get();

    eng::RefPtr<eng::ui::Button> buy = eng::ui::Button::create(kBuyPicture);
    buy->setName(kBuyName);
    buy->setPosition({x, lower_.y});
    buy->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchBuy(t); });
    background.addChild(buy);
    buy_ = buy.get();
}

void BuyItem::touchClose(eng::ui::TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    // Removal may release the last other reference; this one keeps host_ readable for the call
    // that follows.
    eng::RefPtr<BuyItem> keep(this);
    removeFromParent();
    host_.back_use_item_ball();
}

void BuyItem::touchFree(eng::ui::TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    // Maps the kind to its video type: kind 2 gives 3 + 2 - 1 = 4. The ball is not granted here
    // but when kNotification arrives.
    UserDataCenter::setVideoType(kFirstVideoType + kind_ - 1);
    AdPlayer::showAwardRedeo();
}

void BuyItem::touchBuy(eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::CANCELED) {
        BubbleDataCenter::customAnimationPlay4(this, buy_);
        return;
    }
    if (!ButtonClick::acts(type)) return;
    // Exactly 3000 coins are enough and leave 0; with 2999 the coin shop opens on top and this
    // shop stays, so the player can try again.
    if (BubbleDataCenter::getInstance()->getGold() < kBundlePrice) {
        if (eng::RefPtr<eng::Node> coins = DialogFactory::createCoinShop()) addChild(coins, kCoinShopZ);
        return;
    }
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // The three balls are in stock before grant tells the host to load one.
    addToStock(kind_, kBundle);
    dc.setGold(dc.getGold() - kBundlePrice);
    grant();
}

// Adds nothing to the stock itself, unlike touchBuy; it only closes the shop and tells the host.
void BuyItem::videoRewarded() { grant(); }

// The shop leaves before the screen loads the ball, so that closing it can
// no longer take the granted ball back.
void BuyItem::grant() {
    eng::RefPtr<BuyItem> keep(this);
    // Unsubscribed first, so that a second notification cannot grant again while the shop is
    // leaving.
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    removeFromParent();
    // The host is given a zero-based index, so kind 1 is passed as 0.
    host_.Item_Buy_action(kind_ - 1);
}
