// The coin flight after a coin reward and the heart effect after a life.
#include <cstdlib>
#include <vector>

#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/meta/BuyCoin.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr const char* kCoinPicture = "Map/coins.png";
constexpr float kCoinRotation = 20.f;
// Far above the dialogs this layer adds at z 0, 1 and 10, so the coins fly over an open shop
// instead of behind it.
constexpr int kCoinZ = 1900;
constexpr float kCoinGap = 0.1f;
constexpr float kFlightRest = 0.5f;
constexpr float kFadeIn = 0.5f;
// Flight time = distance / kCoinSpeed + 1 s.
constexpr float kCoinSpeed = 2200.f;
constexpr float kPulse = 0.05f;
constexpr float kPulseScale = 1.4f;
// Coins start up to 50 px off the spot in each direction.
constexpr long kSpread = 100;
// Below the shop's coin entry.
constexpr float kShopDrop = 50.f;
constexpr const char* kHeart = "UI_DB_XX";
constexpr const char* kHeartFiles[] = {"UI_DB_XX/UI_DB_XX0.png", "UI_DB_XX/UI_DB_XX0.plist",
                                       "UI_DB_XX/UI_DB_XX.ExportJson"};
constexpr int kHeartZ = 100;

// Where `node`'s anchor lies in `space`.
eng::Vec2 placeIn(const eng::Node& space, const eng::Node& node) {
    // Going through world coordinates makes nodes with different parents comparable, whatever
    // scale or offset their parents have.
    return space.convertToNodeSpace(node.convertToWorldSpace(node.getAnchorPointInPoints()));
}

// A curve that bows out to one side of the straight path.
eng::BezierConfig arc(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 d = to - from;
    const eng::Vec2 side{-d.y * 0.3f, d.x * 0.3f};
    // From (0, 0) to (100, 0), d is (100, 0) and side is (0, 30), so the control points are (30,
    // 30) and (70, 15): the path bows out early and flattens towards its end. Equal ends give a
    // curve that stays put.
    return {from + d * 0.3f + side, from + d * 0.7f + side * 0.5f, to};
}

}  // namespace

// The argument is ignored: the number of coins is fixed by kCoins, and the amount won plays no
// part. One sequence on the layer launches them 0.1 s apart.
void SelectLevel::Show_GoldFly(int) {
    // Taken once for the whole flight, so the later coins keep their start even if the shop closes
    // in the meantime.
    coinFlight_.from = coinFlightStart();
    // The counter caps the launches. A second call during a flight sets it back to kCoins, and
    // however many sequences are then running, no more than that many coins follow.
    coinFlight_.toFly = MapCoinFlightState::kCoins;
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps;
    for (int i = 0; i < MapCoinFlightState::kCoins; ++i) {
        steps.push_back(eng::CallFunc::create([this] { flyOneCoin(); }));
        steps.push_back(eng::DelayTime::create(kCoinGap));
    }
    steps.push_back(eng::DelayTime::create(kFlightRest));
    runAction(eng::Sequence::create(std::move(steps)));
}

// Uses the first shop on this layer that has a free button, and the middle of the visible area
// when there is none.
eng::Vec2 SelectLevel::coinFlightStart() const {
    for (const eng::RefPtr<eng::Node>& child : getChildren())
        if (auto* shop = dynamic_cast<BuyCoin*>(child.get()); shop && shop->getFreeButton())
            return placeIn(*this, *shop->getFreeButton()) - eng::Vec2{0.f, kShopDrop};
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

void SelectLevel::flyOneCoin() {
    if (coinFlight_.toFly <= 0) return;
    --coinFlight_.toFly;
    // The remainder is 0..99, so each offset lies between -50 and 49.
    const eng::Vec2 from = coinFlight_.from + eng::Vec2{float(lrand48() % kSpread - kSpread / 2),
                                                        float(lrand48() % kSpread - kSpread / 2)};
    // Looked up for each coin, so the flight follows an icon that has moved. Without an icon the
    // coin fades in on the spot and disappears after a second.
    const eng::Vec2 to = frame_.coinIcon ? placeIn(*this, *frame_.coinIcon) : from;
    eng::RefPtr<eng::Sprite> coin = eng::Sprite::create(kCoinPicture);
    coin->setRotation(kCoinRotation);
    coin->setPosition(from);
    // FadeIn raises the opacity from here; a coin starting opaque would flash up first.
    coin->setOpacity(0);
    addChild(coin, kCoinZ);
    eng::Node* icon = frame_.coinIcon;
    eng::Sprite* flying = coin.get();
    // A pulse takes 0.05 s up and 0.05 s back. It returns to a fixed scale of 1, so the pulses of
    // many coins don't add up and leave the icon enlarged.
    auto arrive = eng::CallFunc::create([icon, flying] {
        if (icon)
            icon->runAction(eng::Sequence::create(eng::ScaleTo::create(kPulse, kPulseScale),
                                                  eng::ScaleTo::create(kPulse, 1.f)));
        flying->removeFromParent();
    });
    // A path of 1100 points takes 1.5 s, and one of no length 1 s. That keeps the flight longer
    // than the 0.5 s fade it runs beside.
    const float seconds = (to - from).length() / kCoinSpeed + 1.f;
    // The spawn ends with its longer part, the flight, so `arrive` runs when the coin reaches the
    // icon.
    coin->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeIn::create(kFadeIn), eng::BezierTo::create(seconds, arc(from, to))),
        arrive));
}

void SelectLevel::Show_heart_fly() {
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(kHeartFiles[0], kHeartFiles[1],
                                                                kHeartFiles[2]);
    eng::RefPtr<eng::Armature> heart = eng::Armature::create(kHeart);
    if (!heart) return;
    // Without the lives label the heart still plays, at the default position.
    if (frame_.lifeNumber) heart->setPosition(placeIn(*this, *frame_.lifeNumber));
    // Set before the movement starts. The effect removes itself when its movement completes, so no
    // pointer to it needs keeping.
    heart->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* armature, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) armature->removeFromParent();
        });
    heart->getAnimation()->playWithIndex(0, 0);
    addChild(heart, kHeartZ);
}
