/*
 * Offers lives for a video or for coins and passes the result to the parent when that is a
 * LivesHost. While on screen it hides the visible StartLevel dialogs beside it and brings them
 * back on exit. A video pays out later through a notification handled by addOneLife, whereas
 * buying refills at once in touchBuy. The window flag is raised in onEnter but not lowered in
 * onExit, so each path that closes the layer lowers it first.
 */
#include "src/meta/HeartLayer.h"

#include "engine/notify/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/common/AdPlayer.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/GameUtil.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/data/Lives.h"
#include "src/data/UserDataCenter.h"
#include "src/meta/LivesHost.h"
#include "src/meta/StartLevel.h"

namespace {

constexpr const char* kFreePicture = "newres/btn_free.png";
constexpr const char* kFreeDownPicture = "newres/btn_free1.png";
constexpr const char* kBuyPicture = "newres/btn_buylife.png";
// Spots on the background, as fractions of its size.
constexpr eng::Vec2 kCloseAt{0.92f, 0.81f};
constexpr eng::Vec2 kFreeAt{0.75f, 0.6f};
// The buy button sits this many button heights below the free one.
constexpr float kBuyDrop = 3.f;
// The two big buttons are drawn smaller than their pictures so both fit
// beside the heart.
constexpr float kButtonScale = 0.7f;

using eng::ui::TouchEventType;

// A holder scaled down around `button`, so the shared wobble (which scales
// the button itself to 1) keeps the smaller size.
eng::RefPtr<eng::Node> shrunk(const eng::RefPtr<eng::ui::Button>& button, eng::Vec2 at) {
    eng::RefPtr<eng::Node> holder = eng::Node::create();
    holder->setPosition(at);
    holder->setScale(kButtonScale);
    holder->addChild(button);
    return holder;
}

void wobbleOnCancel(TouchEventType type, eng::Node* button) {
    if (type != TouchEventType::CANCELED) return;
    // Ends a wobble that is still running, so that repeated cancels do not pile up on the button.
    button->stopAllActions();
    BubbleDataCenter::customAnimationPlay4(button, button);
}

}  // namespace

eng::RefPtr<HeartLayer> HeartLayer::CreateLife(int flag) {
    eng::RefPtr<HeartLayer> layer(new HeartLayer());
    return layer->init(flag) ? layer : nullptr;
}

// The observer's lambda captures this, so it must be gone before the layer is.
HeartLayer::~HeartLayer() { eng::NotificationCenter::getInstance().removeObserver(this, kNotification); }

bool HeartLayer::init(int flag) {
    flag_ = flag;
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    setName("HeartLayer");
    // Scaled by width: a visible width of 1080 gives 1.5.
    setScale(visible.width / 720.f);

    addDialogBackdrop(*this, kBackdropOpacity);

    TheMaskLayer* mask = DialogShell::addMask(*this);
    DialogShell::addHiddenLayout(*mask, kLayoutFile);
    addButtons(DialogShell::addCentredBackground(*mask, kBackground));

    // Subscribed for the whole life of the layer and not just while a video runs, so the reward is
    // taken whenever it arrives.
    eng::NotificationCenter::getInstance().addObserver(
        this, [this](eng::Ref*) { addOneLife(); }, kNotification);
    return true;
}

void HeartLayer::addButtons(eng::Node* background) {
    DialogShell::addCloseButton(*background, kCloseName, kCloseAt,
                                [this](eng::ui::Widget*, TouchEventType t) { touchClose(t); });

    eng::RefPtr<eng::ui::Button> free =
        eng::ui::Button::create(kFreePicture, kFreeDownPicture, kFreeDownPicture);
    free->setName(kFreeName);
    free->setTag(1);
    // Read once during building; without a video the button is dimmed and ignores touches.
    const bool video = AdPlayer::hasAwardRedeo();
    free->setBright(video);
    free->setEnabled(video);
    free->addTouchEventListener([this](eng::ui::Widget*, TouchEventType t) { touchFree(t); });
    free_ = free.get();
    const eng::Vec2 freeAt = DialogShell::spotOn(*background, kFreeAt);
    background->addChild(shrunk(free, freeAt));

    eng::RefPtr<eng::ui::Button> buy = eng::ui::Button::create(kBuyPicture);
    buy->setName(kBuyName);
    buy->setTag(2);
    buy->addTouchEventListener([this](eng::ui::Widget*, TouchEventType t) { touchBuy(t); });
    buy_ = buy.get();
    // The content size ignores the holder's scale, so the scale is applied by hand: a button 100
    // high counts as 70, which puts the buy button 210 below the free one.
    const float buttonHeight = free->getContentSize().height * kButtonScale;
    background->addChild(shrunk(buy, {freeAt.x, freeAt.y - kBuyDrop * buttonHeight}));
}

void HeartLayer::onEnter() {
    eng::Layer::onEnter();
    BubbleDataCenter::getInstance()->setShow_Win(true);
    // Needs the parent, which init does not have yet.
    setPreLevelDialogsVisible(false);
}

void HeartLayer::onExit() {
    // Restores the dialogs however the layer leaves the screen, not just through close.
    setPreLevelDialogsVisible(true);
    eng::Layer::onExit();
}

void HeartLayer::setPreLevelDialogsVisible(bool visible) {
    if (visible) {
        // Only dialogs hidden by this layer are shown again; one that was already invisible was
        // never recorded. The stored references keep a dialog alive even if it is removed in the
        // meantime.
        for (const eng::RefPtr<eng::Node>& dialog : hidden_) dialog->setVisible(true);
        hidden_.clear();
        return;
    }
    if (!getParent()) return;
    for (const eng::RefPtr<eng::Node>& sibling : getParent()->getChildren()) {
        // Skips siblings of other types and dialogs that are already hidden.
        if (!dynamic_cast<StartLevel*>(sibling.get()) || !sibling->isVisible()) continue;
        sibling->setVisible(false);
        hidden_.push_back(sibling);
    }
}

// Looked up at each use and null when the parent is no LivesHost, so callers must test it. It must
// be asked before close, which detaches the layer from its parent.
LivesHost* HeartLayer::map() const { return dynamic_cast<LivesHost*>(getParent()); }

// May destroy the layer, so callers make it their last step.
void HeartLayer::close() { removeFromParent(); }

void HeartLayer::addOneLife() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Given the current time along with the game data, as refill is in touchBuy.
    Lives::addOne(dc, GameUtil::getCurrentTime());
    dc.setShow_Win(false);
    if (LivesHost* m = map()) {
        m->Show_heart_fly();
        m->setCurrLife(dc.getLife());
    }
    // The layer stays open until the lives are full: with a maximum of 5, going from 3 to 4 keeps
    // it and from 4 to 5 closes it.
    if (dc.getLife() >= dc.getMaxLife()) close();
}

void HeartLayer::touchClose(TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    BubbleDataCenter::getInstance()->setShow_Win(false);
    close();
}

void HeartLayer::touchFree(TouchEventType type) {
    const bool acts = ButtonClick::acts(type);
    wobbleOnCancel(type, free_);
    if (!acts) return;
    // Set before the video is requested, so the payout can be matched to this offer; the life
    // itself comes later through addOneLife.
    UserDataCenter::setVideoType(kVideoType);
    AdPlayer::showAwardRedeo();
}

void HeartLayer::touchBuy(TouchEventType type) {
    const bool acts = ButtonClick::acts(type);
    wobbleOnCancel(type, buy_);
    if (!acts) return;
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // With too few coins nothing is taken and the layer stays open, with the coin window left to
    // the host.
    if (dc.getGold() < kRefillPrice) {
        if (LivesHost* m = map()) m->showWindowBuyGold();
        return;
    }
    // Payment and refill are stored together, so an interruption cannot keep one without the
    // other.
    GameStore::get().transaction([&] {
        dc.setGold(dc.getGold() - kRefillPrice);
        Lives::refill(dc, GameUtil::getCurrentTime());
    });
    dc.setShow_Win(false);
    if (LivesHost* m = map()) {
        m->Show_heart_fly();
        // The refill has just filled the lives, so the counter is set straight to the maximum.
        m->setCurrLife(dc.getMaxLife());
    }
    close();
}
