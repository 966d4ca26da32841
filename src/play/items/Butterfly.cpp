// The sprite booster's butterfly: it flies in from the left, hovers, turns
// one bubble of the board's lowest five rows into a bomb, lightning or
// add-three, and flies out to the right. Aiming is off from its start until
// it turns to leave. It comes back each time the lowest row has moved up 16
// rows since its last flight.
#include <cstdlib>

#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/items/ButterflyChoice.h"
#include "src/play/board/OneShotEffect.h"
#include "src/play/items/StartBoosters.h"

namespace {

constexpr int kStartSound = 50;
constexpr int kChangeSound = 51;
constexpr const char* kName = "XJL_FX_Effect";
constexpr const char* kFile = "XJL_FX_Effect/XJL_FX_Effect.ExportJson";
constexpr int kFlyMovement = 1;
constexpr int kHoverMovement = 0;
constexpr int kZ = 6;
constexpr float kInSeconds = 1.f;
constexpr float kHoverSeconds = 0.4f;
constexpr float kOutSeconds = 1.2f;
constexpr const char* kLight = "XJL_CF_Effect";
constexpr const char* kLightFile = "XJL_CF_Effect/XJL_CF_Effect.ExportJson";
constexpr int kLightZ = 4;

eng::RefPtr<eng::FiniteTimeAction> flight(float seconds, eng::Vec2 control, eng::Vec2 to) {
    return eng::EaseSineIn::create(eng::BezierTo::create(seconds, eng::BezierConfig{control, control, to}));
}

}  // namespace

void StartBoosters::Start_ButterflyElf() {
    host_.playSound(kStartSound);
    flyButterfly();
}

void StartBoosters::afterShot(bool butterfly) {
    if (!butterfly || !host_.boosterGoalOpen()) return;
    if (!butterflyReturns(butterflyRow_, butterflyLowestRow(host_.boosterBoard()))) return;
    butterflyRow_ -= ButterflyRules::kReturnRows;
    flyButterfly();
}

void StartBoosters::flyButterfly() {
    host_.boosterInput(false);
    ++flights_;
    const float W = size_.width;
    const float H = size_.height;
    eng::RefPtr<eng::Armature> art = loadArmature(kName, kFile);
    // Without its picture it still flies its course, so input still comes back.
    butterfly_ = art ? eng::RefPtr<eng::Node>(art) : eng::Node::create();
    butterfly_->setPosition(-W / 2.f, H / 2.f);
    host_.boosterScreen().addChild(butterfly_, kZ);
    if (art) art->getAnimation()->playWithIndex(kFlyMovement);
    butterfly_->runAction(eng::Sequence::create(
        flight(kInSeconds, {W / 4.f, H / 4.f}, {W / 2.f, 2.f * H / 5.f}),
        eng::CallFunc::create([this] { Sprite_xuanz(); }), eng::DelayTime::create(kHoverSeconds),
        eng::CallFunc::create([this] { Sprite_bian(); }), eng::DelayTime::create(kHoverSeconds),
        eng::CallFunc::create([this] { Sprite_feixin(); }),
        flight(kOutSeconds, {3.f * W / 4.f, H / 6.f}, {1.2f * W, H / 2.f}),
        eng::CallFunc::create([this] { butterfly_ = nullptr; }), eng::RemoveSelf::create()));
}

void StartBoosters::Sprite_xuanz() {
    if (auto* art = dynamic_cast<eng::Armature*>(butterfly_.get()))
        art->getAnimation()->playWithIndex(kHoverMovement);
}

void StartBoosters::Sprite_bian() {
    host_.playSound(kChangeSound);
    if (host_.boosterWheel())
        Find_ButterflyElf();
    else
        Find_one_ButterflyElf();
}

void StartBoosters::Sprite_feixin() {
    if (auto* art = dynamic_cast<eng::Armature*>(butterfly_.get()))
        art->getAnimation()->playWithIndex(kFlyMovement);
    host_.boosterInput(true);
}

void StartBoosters::Find_one_ButterflyElf() {
    const BubbleMap& board = host_.boosterBoard();
    butterflyRow_ = butterflyLowestRow(board);
    const std::vector<eng::RefPtr<Bubble>> candidates =
        butterflyCandidates(board, butterflyRow_, [this](const Bubble& b) { return host_.flyingWithBat(b); });
    if (candidates.empty()) return;
    Bubble& chosen = *candidates[size_t(lrand48() % long(candidates.size()))];
    changeByButterfly(chosen, butterflyKind(lrand48(), false));
}

void StartBoosters::Find_ButterflyElf() {
    // On the wheel the reference row stays where it is, and bats are not asked.
    const std::vector<eng::RefPtr<Bubble>> candidates =
        butterflyCandidates(host_.boosterBoard(), butterflyRow_, nullptr);
    if (candidates.empty()) return;
    Bubble& chosen = *candidates[size_t(lrand48() % long(candidates.size()))];
    changeByButterfly(chosen, butterflyKind(lrand48(), true));
}

void StartBoosters::changeByButterfly(Bubble& b, int kind) {
    b.change_type(kind);
    changes_.push_back({CellKey::of(b.get_m_pos()), kind});
    Show_Sprite_change_light(b);
}

void StartBoosters::Show_Sprite_change_light(const Bubble& b) {
    const eng::Vec2 at = host_.boosterTurned(b.getPosition()) + host_.boosterBoardNode().getPosition();
    playOneShot(host_.boosterScreen(), kLight, kLightFile, 0, kLightZ, at);
}
