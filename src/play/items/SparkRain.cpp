// The yellow potion's spark rain: its banner over a darkened board, then a
// meteor for each chosen target, one after another, each exploding and
// popping the bubbles around its target; the board scrolls a second after
// the shower starts. What a meteor pops or cuts loose leaves the board at
// once, so a later meteor never strikes a bubble that is gone.
#include <cstdlib>

#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/OneShotEffect.h"
#include "src/play/items/PotionBanner.h"
#include "src/play/items/SparkTargets.h"
#include "src/play/items/StartBoosters.h"

namespace {

constexpr float kBannerSeconds = 3.f;
constexpr float kScrollAfter = 1.f;
constexpr float kFallSeconds = 0.5f;
constexpr float kAfterPop = 2.f;
constexpr int kFallSound = 52;
constexpr int kBangSound = 53;
constexpr const char* kMeteor = "UI_liuxing_1_31_01";
constexpr const char* kMeteorFile = "UI_liuxing_1_31_02/UI_liuxing_1_31_01.ExportJson";
constexpr int kFallMovement = 0;
constexpr int kBangMovement = 1;
constexpr int kMeteorZ = 10;
constexpr float kMeteorTurn = -30.f;
constexpr eng::Vec2 kMeteorFrom{360.f, 360.f};  // from the upper right of its target
constexpr int kShots = 5;
constexpr float kGatherAfter = 2.f;

}  // namespace

void StartBoosters::use_Sparksrain(bool addShots) {
    sparkAddShots_ = addShots;
    sparkRaining_ = true;
    host_.boosterDarken(true);
    showPotionBanner(host_, PotionTag::kSparkRain, size_);
    runAction(eng::Sequence::create(eng::DelayTime::create(kBannerSeconds),
                                    eng::CallFunc::create([this] { use_FireRain(); }),
                                    eng::DelayTime::create(kScrollAfter), eng::CallFunc::create([this] {
                                        host_.boosterScroll();
                                        host_.boosterDarken(false);
                                    })));
}

void StartBoosters::use_FireRain() {
    sparkTargets_ = chooseSparkTargets(host_.boosterBoard(), host_.boosterWheel(), [] { return lrand48(); });
    sparkIndex_ = 0;
    nextMeteor();
}

bool StartBoosters::stillOnBoard(const Bubble& b) const {
    if (b.lives <= 0) return false;
    const BubbleMap& board = host_.boosterBoard();
    auto it = board.find(CellKey::of(b.get_m_pos()));
    return it != board.end() && it->second.get() == &b;
}

void StartBoosters::nextMeteor() {
    while (sparkIndex_ < sparkTargets_.size() && !stillOnBoard(*sparkTargets_[sparkIndex_])) ++sparkIndex_;
    if (sparkIndex_ >= sparkTargets_.size()) {
        End_use_firerain();
        return;
    }
    eng::RefPtr<Bubble> target = sparkTargets_[sparkIndex_];
    use_firerainEffect(*target);
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kFallSeconds), eng::CallFunc::create([this, target] {
            use_firerainEffect_bomb(*target);
            use_firerain(*target);
        }),
        eng::DelayTime::create(kAfterPop), eng::CallFunc::create([this] { nextMeteor(); })));
}

void StartBoosters::use_firerainEffect(const Bubble& target) {
    host_.playSound(kFallSound);
    eng::RefPtr<eng::Armature> meteor = loadArmature(kMeteor, kMeteorFile);
    if (!meteor) return;
    const eng::Vec2 at = target.getPosition();
    meteor->setRotation(kMeteorTurn);
    meteor->setPosition(at + kMeteorFrom);
    host_.boosterBoardNode().addChild(meteor, kMeteorZ);
    meteor->getAnimation()->playWithIndex(kFallMovement);
    meteor->runAction(
        eng::Sequence::create(eng::MoveTo::create(kFallSeconds, at), eng::RemoveSelf::create()));
}

void StartBoosters::use_firerainEffect_bomb(const Bubble& target) {
    host_.playSound(kBangSound);
    playOneShot(host_.boosterBoardNode(), kMeteor, kMeteorFile, kBangMovement, kMeteorZ,
                target.getPosition());
}

void StartBoosters::use_firerain(Bubble& target) {
    target.lives = 0;
    host_.boosterPopAround(target);
    ++sparkIndex_;
    ++sparkStruck_;
    target.die();
    // Every bubble left dead leaves the board now; the pop already started
    // the deaths of those it took.
    std::vector<eng::Vec2> dead;
    for (const auto& [key, b] : host_.boosterBoard())
        if (b->lives <= 0 && b->kind != BubbleNum::Ceiling) dead.push_back(key.toCell());
    for (eng::Vec2 cell : dead) host_.boosterErase(cell);
    host_.boosterRemoveAndDrop();
}

void StartBoosters::End_use_firerain() {
    host_.boosterRemove();
    sparkRaining_ = false;
    if (sparkAddShots_) {
        use_addten();
        return;
    }
    host_.boosterGather();
}
