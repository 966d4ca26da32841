/*
 * Shows a granted item for a moment and then removes itself. init sets up the layout, the picture
 * and the timed removal; onEnter starts the coin flight, because only then is the parent known.
 */
#include "src/meta/GetItem.h"

#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "src/common/AudioManager.h"
#include "src/common/DialogShell.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/RewardWidgets.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr float kLightScale = 1.5f;
constexpr float kLightTurn = 14.f;
constexpr float kSpriteShift = 20.f;
constexpr float kCoinFlash = 0.3f;
// The item picture's grow, bounce and shrink.
constexpr float kGrowAndGo = 1.5f;
// Indexed by kind - 1, with the coins last, so the order must follow the kinds.
constexpr const char* kPictures[] = {"GetProp/show_get_props_add.png",
                                     "GetProp/show_get_props_fire.png",
                                     "GetProp/show_get_props_lava.png",
                                     "GetProp/show_get_props_sprite.png",
                                     "GetProp/show_get_props_rainbow.png",
                                     "GetProp/show_get_props_magic.png",
                                     "Map/coins.png"};
constexpr int kSprite = 4;

}  // namespace

const char* GetItem::pictureOf(int kind) { return kind >= 1 && kind <= kCoins ? kPictures[kind - 1] : ""; }

eng::RefPtr<GetItem> GetItem::CreateProps(int kind, int amount) {
    eng::RefPtr<GetItem> popUp(new GetItem());
    return popUp->init(kind, amount) ? popUp : nullptr;
}

bool GetItem::init(int kind, int amount) {
    // Tested before the sound, so a refused kind stays silent and never reaches the picture table.
    if (kind < 1 || kind > kCoins) return false;
    kind_ = kind;
    amount_ = amount;
    setName("GetItem");
    AudioManager::GetInstance()->playSoundByTag(kSound);
    eng::Node* layout = DialogShell::addLayout(*this, kLayoutFile);
    if (eng::Node* light = RewardWidgets::find(layout, "Image_light")) {
        light->setScale(kLightScale);
        RewardWidgets::spin(light, kLightTurn);
        // The light is hidden for coins, whose pop-up is only a short flash.
        light->setVisible(kind != kCoins);
    }
    if (eng::Node* label = RewardWidgets::find(layout, "Label_Get_Num")) label->setVisible(false);
    eng::Node* picture = RewardWidgets::find(layout, "Image_fire_ball");
    RewardWidgets::setPicture(picture, pictureOf(kind));
    if (picture && kind == kSprite) picture->setPositionX(picture->getPositionX() + kSpriteShift);
    // Also the time used when the layout has no picture, since there is no animation to wait for.
    float shown = kCoinFlash;
    if (kind != kCoins && picture) {
        picture->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.6f, 1.f), eng::ScaleTo::create(0.2f, 1.3f),
                                  eng::ScaleTo::create(0.2f, 1.f), eng::ScaleTo::create(0.5f, 0.f)));
        // Must equal the sum of the steps above, 0.6 + 0.2 + 0.2 + 0.5 = 1.5 seconds; a shorter
        // time would cut the shrink off.
        shown = kGrowAndGo;
    }
    // Runs on the pop-up itself, so whoever adds it need not remove it.
    runAction(eng::Sequence::create(eng::DelayTime::create(shown), eng::RemoveSelf::create()));
    return true;
}

void GetItem::onEnter() {
    eng::ColorLayer::onEnter();
    // In play there is no map to fly the coins over, so the pop-up only flashes.
    if (kind_ != kCoins || BubbleDataCenter::getInstance()->getInPlayScene()) return;
    // With a parent other than the map the cast gives null and no flight starts.
    if (auto* map = dynamic_cast<SelectLevel*>(getParent())) map->Show_GoldFly(amount_);
}
