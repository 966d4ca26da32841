// The item introductions on the play screen: when the mode banner is over,
// a level that unlocks an item shows it first; its end stores the item as
// introduced, puts it to use and goes on with the start boosters.
#include "src/play/items/GameBottom.h"
#include "src/play/items/ItemIntro.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/items/ItemStock.h"
#include "src/play/scene/GameScene.h"

void GameScene::Item_unlock_presentation() {
    step("Item_unlock_presentation");
    const ItemIntro::Entry* entry = ItemIntro::pendingFor(start_.level);
    if (!entry) {
        Ready_game();
        return;
    }
    if (entry->itemKind < 0) {
        Item_unlock(entry->tag);
        return;
    }
    // Its guide is already pending: the screen read the flag before this introduction set it.
    Item_unlock_Arm(entry->tag);
}

void GameScene::Item_unlock_Arm(int tag) {
    const ItemIntro::Entry* entry = ItemIntro::forTag(tag);
    if (!entry) return;
    eng::Vec2 target{W_ / 2.f, 0.f};
    if (const GameBottom* bar = parts_.bottom.get())
        if (const eng::Node* button = bar->button(ItemStock::tagOf(entry->itemKind)))
            target = convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    ItemIntro::playArm(*this, *entry, {W_ / 2.f, H_ / 2.f}, target, [this, tag] { YD_item_use(tag); });
}

void GameScene::Item_unlock(int tag) {
    const ItemIntro::Entry* entry = ItemIntro::forTag(tag);
    if (!entry) return;
    const eng::Node* rainbow = parts_.bottom ? parts_.bottom->button(0) : nullptr;
    const float endWidth = rainbow ? rainbow->getContentSize().width : 0.f;
    ItemIntro::playUnlock(*this, *entry, {W_ / 2.f, H_ / 2.f}, endWidth, [this, tag] { YD_item_use(tag); });
}

void GameScene::YD_item_use(int tag) {
    const ItemIntro::Entry* entry = ItemIntro::forTag(tag);
    if (!entry) return;
    ItemIntro::markIntroduced(*entry);
    if (entry->itemKind >= 0) {
        if (parts_.bottom) parts_.bottom->update_item_number();
        Use_item_ball(entry->itemKind);
    } else {
        start_.boosts[size_t(entry->boosterIndex)] = true;
    }
    Ready_game();
}
