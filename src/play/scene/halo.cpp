// The launcher halo: particles coloured for the current bubble, a halo
// picture in the bubble holder, and the turn toward the aim.
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/scene/GameScene.h"

namespace {

// Chooses a colour and a picture for the bubble at the launcher point and shows them as tinted
// particles and a halo sprite in launcher slot 0. change_halo does this only when the kind differs
// from aim_.haloKind or the holder has lost its halo; gamelayer_shoot resets that kind to -1,
// which forces a rebuild. shoot_lizi turns the particle node toward the aim on its own, without
// touching the sprite.
struct HaloLook {
    bool recolour;
    eng::Color4B colour;
    const char* picture;
};

HaloLook haloLookOf(int kind) {
    using namespace BubbleNum;
    switch (kind) {
        case Blue:
            return {true, {35, 159, 255, 255}, "aim_fx_halo_blue.png"};
        case Green:
            return {true, {0, 255, 0, 255}, "aim_fx_halo_green.png"};
        case Yellow:
            return {true, {255, 255, 0, 255}, "aim_fx_halo_yellow.png"};
        case Violet:
            return {true, {255, 0, 255, 255}, "aim_fx_halo_purple.png"};
        case Lava:
            return {true, {255, 0, 255, 255}, "aim_fx_halo_magic.png"};
        // The one kind that leaves the particles in the colour they had before.
        case Rainbow:
            return {false, {}, "rainbow.png"};
        case Magic:
            return {true, {255, 255, 255, 255}, "aim_fx_halo_magic.png"};
        // Red lands here, and so does every kind not listed above.
        default:
            return {true, {255, 0, 0, 255}, "aim_fx_halo_red.png"};
    }
}

constexpr float kBigHalo = 1.1f;  // lava and magic halos spill over the cell
constexpr int kRainbowZ = 10;
constexpr float kRainbowSeconds = 2.f;
constexpr float kTurnSeconds = 6.f;

}  // namespace

const char* CCCalculate::fasheqi_lizi_color(std::span<eng::ParticleSystem* const> particles, int kind) {
    const HaloLook look = haloLookOf(kind);
    if (look.recolour) {
        const eng::Color4F colour = eng::Color4F::fromColor4B(look.colour);
        for (eng::ParticleSystem* p : particles) {
            // change_halo passes null for a particle node that is absent or of another type.
            if (!p) continue;
            p->setStartColor(colour);
            p->setEndColor(colour);
        }
    }
    return look.picture;
}

// Each round grows from 0 to twice the given scale while fading out over 2 seconds; the
// zero-length actions then restore opacity and size for the next round.
void CCCalculate::Rainbow_bg_effect(eng::Node* halo, float scale) {
    halo->setScale(0.f);
    halo->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(kRainbowSeconds, 2.f * scale),
                                                 eng::FadeOut::create(kRainbowSeconds)),
                              eng::Spawn::create(eng::FadeIn::create(0.f), eng::ScaleTo::create(0.f, 0.f)))));
}

void GameScene::change_halo() {
    const eng::Vec2 point = launcherPoint();
    Bubble* current = nullptr;
    // The match is an exact position, so a bubble still on its way to the launcher point is not
    // found and the present halo stays.
    for (const eng::RefPtr<Bubble>& b : launcher_.queue)
        if (b->getPosition() == point) {
            current = b.get();
            break;
        }
    eng::Node* holder = launcher_.slots[0];
    // A holder cleared since (the launcher coming ready) needs its halo back.
    const bool shown = holder && holder->getChildByName("halo");
    if (!current || (current->kind == aim_.haloKind && shown)) return;
    if (holder) holder->removeAllChildren();
    std::vector<eng::ParticleSystem*> particles;
    if (parts_.halo)
        for (const char* name : {"fasheqi_lizi", "fasheqi_lizi1"})
            particles.push_back(dynamic_cast<eng::ParticleSystem*>(parts_.halo->getChildByName(name)));
    const char* picture = CCCalculate::fasheqi_lizi_color(particles, current->kind);
    // Stored even if no sprite follows. The holder then has no child named halo, so the next call
    // tries again.
    aim_.haloKind = current->kind;
    eng::RefPtr<eng::Sprite> halo = eng::Sprite::createWithSpriteFrameName(picture);
    // The width test also guards the division below.
    if (!holder || !halo || halo->getContentSize().width <= 0.f) return;
    // With a cell of 60 and a picture 120 wide the scale is 0.5, and 0.55 for lava or magic.
    float scale = cell() / halo->getContentSize().width;
    if (current->kind == BubbleNum::Magic || current->kind == BubbleNum::Lava) scale *= kBigHalo;
    const eng::Size box = holder->getContentSize();
    halo->setPosition(box.width / 2.f, box.height / 2.f);
    if (current->kind == BubbleNum::Rainbow) {
        holder->addChild(halo, kRainbowZ, "halo");
        CCCalculate::Rainbow_bg_effect(halo.get(), scale);
        return;
    }
    halo->setScale(scale);
    holder->addChild(halo, 0, "halo");
    halo->runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnSeconds, 360.f)));
}

void GameScene::shoot_lizi(eng::Vec2 dir) {
    if (!parts_.halo) return;
    // Turns an angle counted from the right into one counted from straight up: aim (0, 1) gives 0,
    // (1, 1) gives 45 and (1, 0) gives 90.
    float degrees = 90.f - std::atan2(dir.y, dir.x) * 180.f / std::numbers::pi_v<float>;
    // For an aim that is not above, straight down gives 180 and the half turn makes it 360, the
    // same as straight up.
    if (!aim_.aimAbove) degrees += 180.f;
    parts_.halo->setRotation(degrees);
    parts_.halo->setVisible(true);
}
