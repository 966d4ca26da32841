/*
 * Brings bats in, places them at random allowed homes and sends them off again, oldest first.
 * init_bat takes a bat from the pool, draws a home, flies it there and gives it a physics body on
 * landing; bat_fly undoes this for the front of active_. The side counts and active_ change
 * together, because homeAllowed uses both to judge the next home.
 */
#include "src/play/rules/TheBatControl.h"

#include <algorithm>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "src/play/rules/GameBox2dNode.h"

namespace {

constexpr float kMarginFactor = 0.8f * 48.f / 1080.f;  // of W: extra room between two bats
constexpr float kOffScreen = 100.f;
constexpr int kLeavingTimes = 2;
// A crowded band could in theory refuse every draw; give up rather than hang.
constexpr int kMostDraws = 100000;

}  // namespace

eng::RefPtr<TheBatControl> TheBatControl::create(BatHost& host, eng::Size visible) {
    return eng::RefPtr<TheBatControl>(new TheBatControl(host, visible));
}

void TheBatControl::init_bat(eng::Vec2 from) {
    if (left_ + right_ >= kMostBats) {
        strengthen();
        return;
    }
    host_.playSound(kGrowSound);
    const float W = size_.width;
    const float batSize = kSizeFactor * W;
    eng::RefPtr<TheBat> bat = freeBat();
    if (!bat) return;
    bat->setScale(batSize / TheBat::kBaseSize);
    eng::Vec2 home;
    // Nothing has been counted or added to the screen yet, so a failed draw leaves the bat
    // parentless in the pool, ready for the next call.
    if (!drawHome(batSize, home)) return;
    (isLeft(home.x) ? left_ : right_) += 1;
    if (from == eng::Vec2{0.f, 0.f}) from = {isLeft(home.x) ? -kOffScreen : W + kOffScreen, W};
    bat->setPosition(from);
    if (eng::Node* screen = host_.batScreen()) screen->addChild(bat, kBatZ);
    TheBat* flying = bat.get();
    // The body is added after the flight, so a bat on its way in has none. The callback's raw
    // pointer relies on the pool and active_ holding the bat.
    bat->runAction(eng::Sequence::create(eng::MoveTo::create(kFlyInSeconds, home),
                                         eng::CallFunc::create([this, flying] { add_box(flying); })));
    bat->setHome(home);
    active_.push_back(bat);
}

void TheBatControl::strengthen() {
    auto atLevel = [this](int most) {
        return std::find_if(active_.begin(), active_.end(),
                            [most](const eng::RefPtr<TheBat>& b) { return b->level() <= most; });
    };
    if (auto blue = atLevel(0); blue != active_.end()) {
        (*blue)->uplevel();
        host_.playSound(kFirstGrowSound);
    } else if (auto green = atLevel(1); green != active_.end()) {
        (*green)->uplevel();
        host_.playSound(kGrowSound);
    }
}

eng::RefPtr<TheBat> TheBatControl::freeBat() {
    for (auto it = pool_.rbegin(); it != pool_.rend(); ++it)
        if (!(*it)->getParent()) return *it;
    eng::RefPtr<TheBat> bat = TheBat::create();
    if (bat) pool_.push_back(bat);
    return bat;
}

bool TheBatControl::drawHome(float batSize, eng::Vec2& home) const {
    // For a 720 × 1280 screen cell is 65, half 32 and top 388, so y falls in 227 to 388. The bat
    // is 41.6 wide, which puts x between 20.8 and 698.8.
    const int cell = int(size_.width / 11.f);
    const int half = cell / 2;
    const int top = int(bandTop() - float(half));
    const long ySpread = half + 2 * cell;
    const long xSpread = std::max(long(int(size_.width) - int(batSize)), 1L);
    for (int n = 0; n < kMostDraws; ++n) {
        home.y = float(top - lrand48() % ySpread);
        home.x = batSize / 2.f + float(lrand48() % xSpread);
        if (homeAllowed(home, batSize)) return true;
    }
    return false;
}

bool TheBatControl::homeAllowed(eng::Vec2 home, float batSize) const {
    const float W = size_.width;
    const float cell = W / 11.f;
    const float x = home.x;
    const float edge = batSize / 2.f;
    if (x > edge && x < cell + edge) return false;
    if (x > W - cell - edge && x < W - edge) return false;
    // With W = 720 this is about 65.5 + 25.6 = 91 between centres. Homes are compared, not
    // positions, so bats still flying in keep their place reserved.
    const float apart = cell + kMarginFactor * W;
    const bool crowded = std::any_of(active_.begin(), active_.end(), [&](const eng::RefPtr<TheBat>& b) {
        return b->home().distance(home) < apart;
    });
    if (crowded || (isLeft(x) ? left_ : right_) > kMostOnASide - 1) return false;
    const float launcherCell = float(int(cell));
    // The gap is wider on the right: for W = 720 it refuses x between 295 and 490, around a middle
    // of 360.
    return !(x > W / 2.f - launcherCell && x < W / 2.f + 2.f * launcherCell);
}

void TheBatControl::init_bat_pool() {
    if (eng::RefPtr<TheBat> bat = TheBat::create()) pool_.push_back(bat);
}

void TheBatControl::clear_bat_pool() { pool_.clear(); }

void TheBatControl::comb_false() {
    if (active_.empty()) return;
    host_.playSound(kLeaveSound);
    host_.playSound(kFlapSound);
    for (int n = 0; n < kLeavingTimes; ++n) bat_fly();
}

void TheBatControl::bat_fly() {
    GameBox2dNode* physics = host_.batPhysics();
    // While the physics node holds no body, no bat leaves either, which keeps a lone bat that is
    // still flying in.
    if (active_.empty() || !physics || physics->boxCount() == 0) return;
    eng::RefPtr<TheBat> bat = active_.front();
    (isLeft(bat->getPositionX()) ? left_ : right_) -= 1;
    bat->runAction(eng::Sequence::create(
        eng::MoveTo::create(kFlyOutSeconds, {bat->getPositionX(), size_.height}), eng::RemoveSelf::create()));
    active_.erase(active_.begin());
    physics->destroy_first_box();
}

void TheBatControl::add_box(TheBat* bat) {
    if (GameBox2dNode* physics = host_.batPhysics()) physics->add_box(bat);
}
