#include "src/meta/BuyCoin.h"

#include <string>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/AdPlayer.h"
#include "src/common/AudioManager.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/GameUtil.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/UserDataCenter.h"

namespace {

constexpr const char* kTickKey = "BuyCoin_coins";
constexpr const char* kClosePicture = "newres/btn_close.png";
constexpr const char* kFreePicture = "newres/btn_free.png";
constexpr const char* kFreeDownPicture = "newres/btn_free1.png";
// Spots on the background, as fractions of its size.
constexpr eng::Vec2 kCloseAt{0.92f, 0.78f};
constexpr eng::Vec2 kFreeAt{0.75f, 0.42f};
constexpr eng::Vec2 kCoinsAt{0.5f, 0.815f};

eng::Vec2 spotOn(const eng::Node& n, eng::Vec2 fraction) {
    const eng::Size s = n.getContentSize();
    return {s.width * fraction.x, s.height * fraction.y};
}

}  // namespace

eng::RefPtr<BuyCoin> BuyCoin::createBuy(bool transparent) {
    eng::RefPtr<BuyCoin> shop(new BuyCoin());
    return shop->init(transparent) ? shop : nullptr;
}

bool BuyCoin::init(bool transparent) {
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    setName("BuyCoin");
    setScale(visible.height / 1280.f);

    addDialogBackdrop(*this, transparent ? uint8_t(0) : kBackdropOpacity);

    eng::RefPtr<TheMaskLayer> mask = TheMaskLayer::create();
    addChild(mask);
    if (eng::RefPtr<eng::Node> layout = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile)) {
        layout->setVisible(false);
        mask->addChild(layout);
        GameUtil::adjustLayoutPostion(layout.get());
    }
    eng::RefPtr<eng::Sprite> background = eng::Sprite::create(kBackground);
    background->setPosition(visible.width / 2, visible.height / 2);
    mask->addChild(background);

    shownCoins_ = BubbleDataCenter::getInstance()->getGold();
    eng::RefPtr<eng::ui::TextBMFont> label = eng::ui::TextBMFont::create(std::to_string(shownCoins_), kFont);
    label->setName(kCoinLabelName);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(spotOn(*background, kCoinsAt));
    background->addChild(label);
    coinLabel_ = label.get();

    addButtons(background.get());
    return true;
}

void BuyCoin::addButtons(eng::Node* background) {
    eng::RefPtr<eng::ui::Button> close = eng::ui::Button::create(kClosePicture);
    close->setName(kCloseName);
    close->setPosition(spotOn(*background, kCloseAt));
    close->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchClose(t); });
    background->addChild(close);

    eng::RefPtr<eng::ui::Button> free =
        eng::ui::Button::create(kFreePicture, kFreeDownPicture, kFreeDownPicture);
    free->setName(kFreeName);
    free->setTag(1);
    free->setPosition(spotOn(*background, kFreeAt));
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
    shownCoins_ = coins;
    coinLabel_->setString(std::to_string(coins));
}

void BuyCoin::touchClose(eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::BEGAN)
        AudioManager::GetInstance()->playSoundByTag(AudioManager::kClickSound);
    if (type == eng::ui::TouchEventType::ENDED) removeFromParent();
}

void BuyCoin::touchFree(eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::BEGAN)
        AudioManager::GetInstance()->playSoundByTag(AudioManager::kClickSound);
    if (type != eng::ui::TouchEventType::ENDED) return;
    free_->stopAllActions();
    BubbleDataCenter::customAnimationPlay4(this, free_);
    UserDataCenter::setVideoType(kVideoType);
    AdPlayer::showAwardRedeo();
}
