/*
 * Builds the continue offer in code and turns its taps and the video's reward notice into one
 * answer to the host. Closing and reviving both set done_, remove the dialog and then call the
 * host, so whichever comes first wins and later ones are ignored. Paying revives at once, while
 * the free button just starts the video and the revive waits for the notice, which is observed
 * between onEnter and onExit.
 */
#include "src/play/rules/GameRevive.h"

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

using eng::ui::TouchEventType;

constexpr const char* kFreePicture = "newres/btn_free.png";
constexpr const char* kFreeDownPicture = "newres/btn_free1.png";
constexpr const char* kBuyPicture = "newres/btn_1000.png";
// The close button's spot, as fractions of the background's size.
constexpr eng::Vec2 kCloseAt{0.92f, 0.81f};
// The two big buttons sit this many of their widths either side of the
// middle, this share of the screen height up the background. They are drawn
// smaller than their pictures so both stay on the background.
constexpr float kButtonSpread = 0.7f;
constexpr float kButtonHeightShare = 0.06f;
constexpr float kButtonScale = 0.8f;

}  // namespace

eng::RefPtr<GameRevive> GameRevive::createBuy(int mode, int progress, int goal, const ColourCounts& counts,
                                              ResultHost* host) {
    eng::RefPtr<GameRevive> dialog(new GameRevive());
    return dialog->init(mode, progress, goal, counts, host) ? dialog : nullptr;
}

bool GameRevive::init(int mode, int progress, int goal, const ColourCounts& counts, ResultHost* host) {
    mode_ = mode;
    progress_ = progress;
    goal_ = goal;
    counts_ = counts;
    host_ = host;
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    setName(kName);
    // Sizes are laid out for a screen 720 wide; at 1080 the whole dialog is drawn 1.5 times as
    // large.
    setScale(visible.width / 720.f);

    addDialogBackdrop(*this, kBackdropOpacity);

    // No layout file: the offer is drawn on its picture alone.
    TheMaskLayer* mask = DialogShell::addMask(*this);
    addButtons(DialogShell::addCentredBackground(*mask, kBackground));
    return true;
}

void GameRevive::addButtons(eng::Node* background) {
    const eng::Size bg = background->getContentSize();
    const float buttonY = kButtonHeightShare * eng::Director::getInstance().getVisibleSize().height;

    DialogShell::addCloseButton(*background, kCloseName, kCloseAt,
                                [this](eng::ui::Widget*, TouchEventType t) { touchClose(t); });

    eng::RefPtr<eng::ui::Button> free =
        eng::ui::Button::create(kFreePicture, kFreeDownPicture, kFreeDownPicture);
    free->setName(kFreeName);
    free->setScale(kButtonScale);
    // The content size leaves out the button's own scale, so the scale is multiplied in. A picture
    // 200 wide puts the centre 0.7 * 0.8 * 200 = 112 right of the middle; the buy button mirrors
    // this to the left.
    free->setPosition(bg.width / 2 + kButtonSpread * kButtonScale * free->getContentSize().width, buttonY);
    // Asked once, while the dialog is built; nothing here enables the button later.
    const bool video = AdPlayer::hasAwardRedeo();
    free->setBright(video);
    free->setEnabled(video);
    free->addTouchEventListener([this](eng::ui::Widget*, TouchEventType t) { touchFree(t); });
    background->addChild(free);
    // A plain pointer: the background's child list keeps the button alive.
    free_ = free.get();

    eng::RefPtr<eng::ui::Button> buy = eng::ui::Button::create(kBuyPicture);
    buy->setName(kBuyName);
    buy->setScale(kButtonScale);
    buy->setPosition(bg.width / 2 - kButtonSpread * kButtonScale * buy->getContentSize().width, buttonY);
    buy->addTouchEventListener([this](eng::ui::Widget*, TouchEventType t) { touchBuy(t); });
    background->addChild(buy);
}

void GameRevive::onEnter() {
    eng::Layer::onEnter();
    // The call-back holds a bare this, so onExit must take the observer away again before the
    // dialog can go.
    eng::NotificationCenter::getInstance().addObserver(
        this, [this](eng::Ref*) { fuhuo(); }, kNotification);
}

void GameRevive::onExit() {
    eng::NotificationCenter::getInstance().removeObserver(this, kNotification);
    eng::Layer::onExit();
}

void GameRevive::fuhuo() { revive(); }

void GameRevive::BuyProp() { revive(); }

void GameRevive::revive() {
    if (done_) return;
    done_ = true;
    // Kept alive until the frame ends, so the host call below is safe.
    removeFromParent();
    if (host_) host_->add_five_ball_and_lava();
}

void GameRevive::touchClose(TouchEventType type) {
    if (!ButtonClick::acts(type) || done_) return;
    done_ = true;
    removeFromParent();
    // counts_ and host_ are read after the removal, which relies on the same keep-alive as in
    // revive().
    if (host_) host_->cancle_revive(counts_);
}

// done_ stays clear here, so the player can still close or pay if no reward comes. The video type
// is stored before the video starts.
void GameRevive::touchFree(TouchEventType type) {
    if (!ButtonClick::acts(type) || done_) return;
    UserDataCenter::setVideoType(kVideoType);
    AdPlayer::showAwardRedeo();
}

void GameRevive::touchBuy(TouchEventType type) {
    if (!ButtonClick::acts(type) || done_) return;
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Exactly 1000 coins are enough. With 999 the shop opens on top and this offer stays open, so
    // the buy button can be tapped again afterwards.
    if (dc.getGold() < kPrice) {
        if (eng::RefPtr<eng::Node> shop = DialogFactory::createCoinShop()) addChild(shop, kShopZ);
        return;
    }
    // The done_ test above matters here: without it coins could be taken for a revive that
    // revive() then ignores.
    dc.setGold(dc.getGold() - kPrice);
    BuyProp();
}
