// The animations laid over a bubble (by kind and by overlay), the cloud,
// the colour change, the falling look and the aim highlight.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/res/AnimationCache.h"
#include "engine/scene/Animate.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleHost.h"
#include "src/play/board/BubbleNum.h"

namespace {

// Colour-changing animations and falling pictures, by colour 0..4.
constexpr const char* kHaimaColours[] = {"blue", "green", "red", "yellow", "purple"};
// Read with kind itself as the index, so the order has to follow BubbleNum from Blue to Violet.
// ball_down tests isColour before it reads here.
constexpr const char* kHaimaFalling[] = {
    "xiaohaima_lan.png", "xiaohaima_lv.png", "xiaohaima_hong.png", "xiaohaima_huang.png", "xiaohaima_zi.png",
};
// Child names that Clear_all_effect takes off. These are the names given to addChild, which can
// differ from the armature file: the bat is "Dragon" and the flame is "FireBall". An effect added
// under a new name stays on the bubble unless the name is entered here.
constexpr const char* kEffectChildren[] = {
    "sanyanguai", "chulun_waiq",   "chilun",   "heidong",  "yun",         "Dragon",
    "FireBall",   "MFQ_FX_Effect", "binduqiu", "Ball_HBQ", "yundie_node",
};

constexpr float kBlackHoleTurnSeconds = 1.2f;
constexpr float kAddThreeTurnSeconds = 3.f;
constexpr float kThreeEyeScale = 1.2f;
constexpr float kCloudScale = 0.8f;
constexpr float kPuffSeconds = 0.5f;
constexpr float kLightFadeSeconds = 0.5f;
constexpr float kDiscolorStartAfter = 0.5f;
// Higher than kLightZ, so the aim highlight does not cover the bat.
constexpr int kBatZ = 3;
constexpr int kLightZ = 2;

// Guards the two five-entry tables above. Lava, at 5, is the first code past their end.
bool isColour(int kind) { return kind >= BubbleNum::Blue && kind <= BubbleNum::Violet; }

// Builds the cache name from colour and phase: colour 2 with "start" gives "red_haima_start". A
// kind outside the five colours gives null, which callers must test before running it.
eng::RefPtr<eng::Animate> haima(int colour, const char* phase) {
    if (!isColour(colour)) return nullptr;
    std::string name = std::string(kHaimaColours[colour]) + "_haima_" + phase;
    return eng::Animate::create(eng::AnimationCache::getInstance().getAnimation(name));
}

eng::Armature* armatureChild(const eng::Node& node, const char* name) {
    return dynamic_cast<eng::Armature*>(node.getChildByName(name));
}

// One full turn per `seconds`: 1.2 s gives 300 degrees a second, 3 s gives 120.
eng::RefPtr<eng::RepeatForever> turnForever(float seconds) {
    return eng::RepeatForever::create(eng::RotateBy::create(seconds, 360.f));
}

}  // namespace

// The child list keeps the armature alive, so the returned pointer is good only while the child
// stays attached. Null means nothing was added. `name` is the key for later lookup and removal,
// separate from `file`.
eng::Armature* Bubble::addArmature(const char* file, const char* name, int z) {
    eng::RefPtr<eng::Armature> armature = eng::Armature::create(file);
    if (!armature) return nullptr;
    armature->setPosition(centre());
    addChild(armature, z, name);
    return armature.get();
}

// `at` is in the parent's coordinates: simpleDeath passes the bubble's parent and position,
// delete_cloud the bubble itself and its centre. `parent` must not be null.
void Bubble::showBallDie(eng::Node* parent, eng::Vec2 at, const char* name) {
    eng::RefPtr<eng::Sprite> puff = eng::Sprite::create();
    puff->setPosition(at);
    parent->addChild(puff, 3, name);
    if (auto animate = eng::Animate::create(eng::AnimationCache::getInstance().getAnimation("BallDie")))
        puff->runAction(animate);
    // Runs beside the animation and not after it, so the puff goes after half a second even when
    // no animation was started.
    puff->runAction(eng::Sequence::create(eng::DelayTime::create(kPuffSeconds), eng::RemoveSelf::create()));
}

void Bubble::addFireEffect() {
    // Each side wall takes one life in update(): the first bounce leaves 1, the second leaves 0
    // and ends the flight. Set before the armature is made, so the count holds even if that fails.
    lives = 2;
    eng::Armature* fire = addArmature("HYQ_DJ_Effect", "FireBall");
    if (!fire) return;
    // The flame rises from the ball's bottom edge.
    fire->setAnchorPoint({0.5f, 0.f});
    fire->setPosition({getContentSize().width / 2.f, 0.f});
    fire->getAnimation()->playWithIndex(0);
}

void Bubble::addBlackHoleEffect() {
    lives = 3;
    if (eng::Armature* hole = addArmature("heidong", "heidong")) hole->getAnimation()->playWithIndex(1);
    // The turn runs on the bubble, so its children go round with it.
    runAction(turnForever(kBlackHoleTurnSeconds));
}

void Bubble::addAddThreeEffect() {
    eng::RefPtr<eng::Sprite> ring = eng::Sprite::createWithSpriteFrameName("11_extraBubbleFall.png");
    ring->setPosition(centre());
    addChild(ring, 0, "extraBubbleFall");
    ring->runAction(turnForever(kAddThreeTurnSeconds));

    eng::RefPtr<eng::Sprite> label =
        eng::Sprite::createWithSpriteFrameName("11_extraBubbleFall_addthree.png");
    label->setPosition(centre());
    // Added beside the ring and not under it, so the label stays upright while the ring turns.
    addChild(label, 0, "extraBubbleFall_addthree");

    if (eng::Armature* glow = addArmature("BuChongQiu_DaiJi_Effect", "BuChongQiu_DaiJi_Effect"))
        glow->getAnimation()->playWithIndex(0);
}

void Bubble::addThreeEyeEffect() {
    eng::Armature* monster = addArmature("sanyanguai", "sanyanguai");
    if (!monster) return;
    monster->setScale(kThreeEyeScale);
    monster->getAnimation()->play("daiji");
}

void Bubble::addMagicEffect() {
    if (eng::Armature* magic = addArmature("MFQ_Effect", "MFQ_FX_Effect"))
        magic->getAnimation()->playWithIndex(0);
}

void Bubble::addGearEffect() {
    eng::Armature* gear = addArmature("chilun", "chilun");
    if (gear) {
        gear->getAnimation()->playWithIndex(1);
        // Negating the present scale mirrors the gear and keeps its size. The sprite below is
        // flipped by the same flag, so the two face the same way.
        if (!faceRight) gear->setScaleX(-gear->getScaleX());
    }
    eng::RefPtr<eng::Sprite> teeth = eng::Sprite::createWithSpriteFrameName("cl_zsw1.png");
    teeth->setPosition(centre());
    teeth->setFlippedX(!faceRight);
    addChild(teeth, 0, "chulun_waiq");
}

void Bubble::addLightningEffect() {
    if (eng::Armature* spark = addArmature("shandianqiu_daiji", "shandianqiu_daiji"))
        spark->getAnimation()->playWithIndex(0);
}

void Bubble::addZombieEffect() {
    if (eng::Armature* virus = addArmature("binduqiu", "binduqiu")) virus->getAnimation()->play("daiji");
}

void Bubble::addLavaEffect() {
    eng::Armature* lava = addArmature("Ball_HBQ", "Ball_HBQ");
    if (!lava) return;
    lava->setAnchorPoint({0.5f, 0.f});
    lava->setPosition({getContentSize().width / 2.f, 0.f});
    lava->getAnimation()->play("daiji");
    // As wide on screen as a cell, whatever the bubble's own scale.
    float shownWidth = lava->getContentSize().width * getScaleX();
    // The bubble's scale multiplies the child's, so it is divided out here. With a cell of 60, a
    // lava width of 100 and a bubble scale of 0.5, the shown width is 50 and the scale 1.2, and
    // 100 * 1.2 * 0.5 is 60 again. The test keeps a zero width out of the division.
    if (shownWidth > 0.f) lava->setScale(cellSize() / shownWidth);
}

void Bubble::addCloud() {
    eng::RefPtr<eng::Sprite> cloud = eng::Sprite::createWithSpriteFrameName("bubbleCloud.png");
    cloud->setScale(kCloudScale);
    cloud->setPosition({cellSize() / 2.f, cellSize() / 2.f});
    addChild(cloud, 0, "yun");
    // A child of the cloud, so it is placed in the cloud's own coordinates, shares its scale and
    // goes when "yun" is removed.
    eng::RefPtr<eng::Sprite> swirl = eng::Sprite::createWithSpriteFrameName("bubbleCloudRotating.png");
    eng::Size size = cloud->getContentSize();
    swirl->setPosition({size.width / 2.f, size.height / 2.f});
    cloud->addChild(swirl);
}

void Bubble::addBat() {
    if (eng::Armature* bat = addArmature("baoqiu_bianfu", "Dragon", kBatZ))
        bat->getAnimation()->play("daiji");
    raiseZ();
}

void Bubble::playDiscolorStart() {
    raiseZ();
    overlay_->setVisible(true);
    if (auto start = haima(kind, "start")) overlay_->runAction(start);
}

void Bubble::hit_by_shoot() {
    if (overlay != Overlay::BatCarrier) return;
    eng::Armature* bat = armatureChild(*this, "Dragon");
    if (!bat) return;
    bat->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* armature, eng::MovementEventType type, const std::string& movement) {
            // The name check matters because the callback stays set: the end of some other
            // movement must not restart movement 0.
            if (type == eng::MovementEventType::Complete && movement == "shouji")
                armature->getAnimation()->playWithIndex(0);
        });
    bat->getAnimation()->play("shouji");
}

// Does nothing without a cloud, so die() can call it for every kind and a second call makes no
// second puff. The puff hangs on the bubble and moves with it.
void Bubble::delete_cloud() {
    if (!getChildByName("yun")) return;
    removeChildByName("yun");
    showBallDie(this, centre(), "yundie_node");
}

// Both tests are needed: delete_cloud removes the child but leaves `overlay` at Cloud.
bool Bubble::cloudShowing() const { return overlay == Overlay::Cloud && getChildByName("yun") != nullptr; }

void Bubble::Clear_all_effect() {
    // The inner loop repeats because several children may carry the same name.
    for (const char* name : kEffectChildren) {
        while (getChildByName(name)) removeChildByName(name);
    }
    lit = false;
}

void Bubble::swirl_hurt() {
    // Starting from 3, hits give 2, 1, 0 and then stay at 0. The host hears of the step to 2 and
    // not of the later ones.
    lives = std::max(0, lives - 1);
    if (lives != 2) return;
    if (BubbleHost* host = BubbleHost::installed()) host->blackHoleHurt(*this);
}

void Bubble::StepDiscolor(std::vector<int> colours) {
    if (overlay != Overlay::Discolor) return;
    // A Fisher-Yates shuffle of the by-value copy, so the caller's list keeps its order. Entry i
    // swaps with one of 0..i.
    for (size_t i = 1; i < colours.size(); ++i) {
        std::swap(colours[i], colours[static_cast<size_t>(lrand48() % static_cast<long>(i + 1))]);
    }
    // The first shuffled entry that is a colour and differs from the present one. For kind 2 and
    // {2, 7, 4, 0} that is 4. If there is none, the bubble stays as it was.
    auto next =
        std::find_if(colours.begin(), colours.end(), [this](int c) { return c != kind && isColour(c); });
    if (next == colours.end()) return;

    // Kept because the "end" animation belongs to the colour being left, while "start" below reads
    // `kind` after the change.
    int old = kind;
    change_type(*next);
    // Drops what an earlier step left running, including a delayed start that would show an
    // outdated colour.
    overlay_->stopAllActions();
    overlay_->setVisible(true);
    if (auto end = haima(old, "end")) overlay_->runAction(end);
    // Started from a callback, so its first frame shows exactly 0.5 s on.
    eng::Sprite* sprite = overlay_.get();
    // Made now and held by the callback, so a later change of kind cannot alter it. The raw sprite
    // pointer is enough because the sequence runs on that same sprite.
    auto start = haima(kind, "start");
    overlay_->runAction(eng::Sequence::create(eng::DelayTime::create(kDiscolorStartAfter),
                                              eng::CallFunc::create([sprite, start] {
                                                  if (start) sprite->runAction(start);
                                              })));
}

void Bubble::ball_down() {
    removeChildByName("yundie_node");
    // Hidden so that the falling picture set on the bubble's own sprite can be seen.
    overlay_->setVisible(false);
    if (kind == BubbleNum::ThreeEye || kind == BubbleNum::Gear) {
        Clear_all_effect();
        setSpriteFrame(kind == BubbleNum::ThreeEye ? "sanyanguai_jiluodiaoxia_qiu.png" : "cl_zsw0.png");
        setScale(1.f);
    }
    if (overlay == Overlay::Discolor && isColour(kind)) setSpriteFrame(kHaimaFalling[kind]);
}

// `lit` makes repeated calls harmless: without it each call would stack another light.
void Bubble::magic_light() {
    if (lit) return;
    lit = true;
    eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName("game_BallEnergy.png");
    light->setPosition(centre());
    // Shown at its own size, whatever the bubble's scale.
    if (getScaleX() != 0.f && getScaleY() != 0.f) light->setScale(1.f / getScaleX(), 1.f / getScaleY());
    addChild(light, kLightZ, "light");
    // The zero-length fade-in snaps the light back to full, then it fades over half a second, so
    // it blinks on and dims instead of swelling evenly.
    light->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(0.f), eng::FadeOut::create(kLightFadeSeconds))));
}

// Resets the flag along with the child, or magic_light would refuse to light the bubble again.
void Bubble::clear_magic_light() {
    removeChildByName("light");
    lit = false;
}
