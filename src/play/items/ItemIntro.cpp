/*
 * Finds the introduction a level calls for and plays it. A fixed table links levels and tags to
 * entries, pendingFor holds back those already introduced, and each of the two players calls done
 * when its show is over or cannot run. The players store nothing themselves: markIntroduced is a
 * separate call. An entry belongs either to a shot item or to a start booster, and that decides
 * which stored flag is read and written.
 */
#include "src/play/items/ItemIntro.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/action/RepeatForever.h"
#include "engine/anim/Armature.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/OneShotEffect.h"
#include "src/play/items/ItemStock.h"

namespace {

// The item kind and the booster index exclude each other, and the unused one must be -1, because a
// kind of 0 or more selects the shot-item flags. The lookups return pointers into this table,
// which stay valid for the whole run.
constexpr ItemIntro::Entry kEntries[] = {
    {2, 5, BubbleNum::Rainbow, -1, "caihongqiu", nullptr},
    {5, 1, BubbleNum::Fire, -1, "huoyanqiu", nullptr},
    {8, 4, BubbleNum::Magic, -1, "mofaqiu", nullptr},
    {10, 0, -1, 0, nullptr, "GetProp/show_get_props_add.png"},
    {15, 2, -1, 1, nullptr, "GetProp/show_get_props_lava.png"},
    {25, 3, -1, 2, nullptr, "GetProp/show_get_props_sprite.png"},
};
// Joined to the movement's name, so "mofaqiu" idles as "mofaqiu_daiji".
constexpr const char* kIdleSuffix = "_daiji";

bool introduced(const ItemIntro::Entry& e) {
    if (e.itemKind >= 0) return ItemStock::introduced(ItemStock::tagOf(e.itemKind));
    // Despite their names, these getters answer true once the booster has been introduced.
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    switch (e.boosterIndex) {
        case 0:
            return dc.isLockAdd();
        case 1:
            return dc.isLockLava();
        default:
            return dc.isLockSprite();
    }
}

}  // namespace

const ItemIntro::Entry* ItemIntro::pendingFor(int level) {
    // Null means either that the level has no entry or that its entry has already been introduced.
    // Levels do not repeat in the table, so the first match settles it.
    for (const Entry& e : kEntries)
        if (e.level == level) return introduced(e) ? nullptr : &e;
    return nullptr;
}

const ItemIntro::Entry* ItemIntro::forTag(int tag) {
    for (const Entry& e : kEntries)
        if (e.tag == tag) return &e;
    return nullptr;
}

void ItemIntro::markIntroduced(const Entry& e) {
    if (e.itemKind >= 0) return ItemStock::setIntroduced(ItemStock::tagOf(e.itemKind));
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    switch (e.boosterIndex) {
        case 0:
            return dc.setLockAdd(true);
        case 1:
            return dc.setLockLava(true);
        default:
            return dc.setLockSprite(true);
    }
}

void ItemIntro::playArm(eng::Node& screen, const Entry& entry, eng::Vec2 centre, eng::Vec2 button,
                        Done done) {
    eng::RefPtr<eng::Armature> arm = loadArmature(kArmName, kArmFile);
    // Without the figure done still runs, at once, so whatever waits for it goes on.
    if (!arm) {
        done();
        return;
    }
    arm->setTag(entry.tag);
    arm->setName(kArmName);
    arm->setPosition(centre);
    screen.addChild(arm, kArmZ);
    // The movement must not be null here, which rules out the booster entries. The string is
    // copied into the callback, which runs after this method has returned.
    const std::string movement = entry.movement;
    arm->getAnimation()->setMovementEventCallFunc(
        [movement, button, done](eng::Armature* a, eng::MovementEventType type, const std::string& name) {
            // The idle started below reports to this callback too; comparing the name keeps its
            // end from starting a second flight.
            if (type != eng::MovementEventType::Complete || name != movement) return;
            a->getAnimation()->play(movement + kIdleSuffix);
            a->runAction(eng::Sequence::create(eng::MoveTo::create(kFlySeconds, button),
                                               eng::CallFunc::create(done), eng::RemoveSelf::create()));
        });
    arm->getAnimation()->play(movement);
}

void ItemIntro::playUnlock(eng::Node& screen, const Entry& entry, eng::Vec2 centre, float endWidth,
                           Done done) {
    // The ten-ball and sprite boosters stay at scale 0: their own entry shows them.
    if (entry.tag != kLavaTag) {
        done();
        return;
    }
    eng::RefPtr<eng::ColorLayer> layer = eng::ColorLayer::create(eng::Color4B(0, 0, 0, 0));
    screen.addChild(layer, kLayerZ);
    eng::RefPtr<eng::Node> holder = eng::Node::create();
    holder->setTag(entry.tag);
    holder->setPosition(centre);
    holder->setScale(0.f);
    layer->addChild(holder);
    // Stays 0 if the picture is missing or has no width, and the holder then shrinks to nothing. A
    // picture 200 wide with an end width of 50 ends at 0.25.
    float endScale = 0.f;
    if (eng::RefPtr<eng::Sprite> picture = eng::Sprite::create(entry.picture)) {
        if (picture->getContentSize().width > 0.f) endScale = endWidth / picture->getContentSize().width;
        // Order 1 puts the picture over the light, which is added at the default order.
        holder->addChild(picture, 1);
    }
    if (eng::RefPtr<eng::Sprite> light = eng::Sprite::create(kLight)) {
        light->setScale(kLightScale);
        light->runAction(
            eng::RepeatForever::create(eng::RotateBy::create(kLightTurnSeconds, kLightTurnDegrees)));
        holder->addChild(light);
    }
    // A plain pointer is enough, since the action runs on the layer's own child. A counted one
    // would have the layer keep itself alive through the holder's action.
    eng::Node* keepLayer = layer.get();
    holder->runAction(eng::Sequence::create(
        eng::ScaleTo::create(kGrowSeconds, 1.f), eng::DelayTime::create(kHoldSeconds),
        eng::ScaleTo::create(kShrinkSeconds, endScale), eng::CallFunc::create([keepLayer, done] {
            // The layer goes last, because removing it also takes away the holder that runs this
            // sequence.
            done();
            keepLayer->removeFromParent();
        })));
}
