// How each kind dies. Every death leaves its parent through a timed action,
// never inside die() itself: die() is called while the play screen walks the
// board, and the walk must not see the node tree change under it.
#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleHost.h"
#include "src/play/board/BubbleNum.h"

namespace {

constexpr int kEffectZ = 3;
constexpr float kPopStep = 0.08f;  // seconds per unit of the pop-wave factor
constexpr float kHiddenPause = 0.02f;
constexpr int kMagicBurstMovement = 2;  // "MFQ_Effect": idle, row sweep, burst

// A one-off effect: it leaves its parent when its movement is over.
void leaveWhenDone(eng::Armature& armature) {
    armature.getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* a, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) a->removeFromParent();
        });
}

}  // namespace

void Bubble::die() {
    delete_cloud();
    lives = 0;
    if (kind == BubbleNum::Ceiling || !getParent()) return;

    switch (kind) {
        case BubbleNum::Rainbow:
            return burstDeath("CHQ_Effect");
        case BubbleNum::Fire:
            return burstDeath("huoyanqiu_baozha_");
        case BubbleNum::Magic:
            return flashThenBurst(0.04f, 0.02f, "MFQ_Effect", kMagicBurstMovement);
        case BubbleNum::Lightning:
            return flashThenBurst(0.02f, 0.4f, "TY_SJ_Effect", 0);
        case BubbleNum::BlackHole:
            return burstDeath("heidong_shouji");
        case BubbleNum::Bomb:
            return burstDeath("TYH_SJ_Effect", "TY_SJ_Effect");
        case BubbleNum::AddThree:
            return burstDeath("BuChongQiu_ShouJi_Effect");
        default:
            break;
    }
    if (burned) return burstDeath("hyq_siwang");
    // The boss or the caged animal owns these cells and takes them away.
    if (kind == BubbleNum::BossPart || kind == BubbleNum::AnimalPart) return;
    if (kind == BubbleNum::Zombie) return zombieDeath();
    simpleDeath();
}

void Bubble::Deley_die() {
    if (groupSize > 3) comboDeath = true;
    lives = 0;
    die();
}

void Bubble::Just_Die() { removeFromParent(); }

void Bubble::simpleDeath() {
    float f = popDelay;
    float grow = f == 0.f ? 1.f : 1.3f;
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps{
        eng::ScaleBy::create(kPopStep * f + kPopStep, grow),
        eng::Hide::create(),
        eng::DelayTime::create(kHiddenPause),
    };
    if (!comboDeath) {
        steps.push_back(eng::CallFunc::create([this] {
            if (eng::Node* parent = getParent()) showBallDie(parent, getPosition(), "");
        }));
        steps.push_back(eng::RemoveSelf::create());
    }
    runAction(eng::Sequence::create(std::move(steps)));
    if (comboDeath) {
        runAction(eng::Sequence::create(eng::DelayTime::create(kPopStep * f),
                                        eng::CallFunc::create([this] { comboDeathEffect(); })));
    }
}

void Bubble::comboDeathEffect() {
    BubbleHost* host = BubbleHost::installed();
    eng::RefPtr<eng::Armature> combo =
        host ? host->comboEffect() : eng::Armature::create("XC_lianxiao_Effect");
    if (!combo || combo->getParent()) return removeFromParent();

    combo->setPosition(getPosition());
    getParent()->addChild(combo, kEffectZ);
    eng::RefPtr<Bubble> self(this);
    combo->getAnimation()->setMovementEventCallFunc(
        [self](eng::Armature* a, eng::MovementEventType type, const std::string&) {
            if (type != eng::MovementEventType::Complete) return;
            // Idle again for the pool, and no longer holding the bubble.
            a->getAnimation()->setMovementEventCallFunc(nullptr);
            a->removeFromParent();
            self->removeFromParent();
        });
    // Groups of 4, 5 and 6 or more.
    combo->getAnimation()->playWithIndex(std::clamp(groupSize - 4, 0, 2), 0);
}

void Bubble::burstDeath(const char* burst, const char* second) {
    runAction(eng::Sequence::create(eng::CallFunc::create([this, burst, second] {
                                        showBurst(burst, 0);
                                        if (second) showBurst(second, 0);
                                    }),
                                    eng::RemoveSelf::create()));
}

void Bubble::flashThenBurst(float flashAfter, float burstAfter, const char* burst, int burstMovement) {
    runAction(eng::Sequence::create(
        eng::DelayTime::create(flashAfter), eng::CallFunc::create([this] { showFlash(); }),
        eng::DelayTime::create(burstAfter),
        eng::CallFunc::create([this, burst, burstMovement] { showBurst(burst, burstMovement); }),
        eng::RemoveSelf::create()));
}

void Bubble::zombieDeath() {
    auto* virus = dynamic_cast<eng::Armature*>(getChildByName("binduqiu"));
    if (!virus) {
        runAction(eng::RemoveSelf::create());
        return;
    }
    // The virus is a child: it goes with the bubble, so `this` stays valid.
    virus->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature*, eng::MovementEventType type, const std::string& movement) {
            if (type == eng::MovementEventType::Complete && movement == "baozha") removeFromParent();
        });
    virus->getAnimation()->play("baozha", 0);
}

eng::Armature* Bubble::addBesideSelf(const char* name) {
    eng::RefPtr<eng::Armature> effect = eng::Armature::create(name);
    if (!effect || !getParent()) return nullptr;
    effect->setPosition(getPosition());
    getParent()->addChild(effect, kEffectZ);
    leaveWhenDone(*effect);
    return effect.get();
}

void Bubble::showBurst(const char* burst, int movement) {
    if (eng::Armature* effect = addBesideSelf(burst)) effect->getAnimation()->playWithIndex(movement, 0);
}

void Bubble::showFlash() {
    if (eng::Armature* flash = addBesideSelf("qiugaoguang"))
        flash->getAnimation()->play("shandian_gaoguang", 0);
}
