/*
 * Finds the caged animals at level start and frees them once a cell of theirs comes loose. A loose
 * cell is only noted in loose_ during the shot; check_animal_drop later takes the owning animal
 * out of animals_, sends all its cells off the board and starts the show. The goal count follows
 * from the size of animals_, so it changes at once, while the HUD is told only when the freed
 * picture has been seen.
 */
#include "src/play/modes/SaveMode.h"

#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/action/EaseSine.h"
#include "engine/anim/Armature.h"
#include "engine/core/Expects.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/board/OneShotEffect.h"

namespace {

// What each size of animal looks like: its cage, where the cage sits from
// the block's corner cell (in half cells, plus a rise in pixels), the light
// on it, the trapped animal and the picture that flies when it is free.
struct CageLook {
    size_t cells;
    const char* cage;
    float scale;
    float halfCellsLeft;
    float halfCellsUp;
    float rise;
    const char* light;
    const char* animalFile;
    const char* animal;
    // The name set on the armature node in the cage; it can differ from the armature's own name,
    // as in the first row.
    const char* animalNode;
    const char* freed;
};
// One row per block size that counts as an animal. With a half cell of 30 pixels and a corner at
// (100, 200), the 3-cell cage sits at (70, 230) and the 7-cell cage, with its rise, at (70, 260).
constexpr CageLook kCages[] = {
    {1, "bubbleSaveGroupCircle.png", 1.f, 0.f, 0.f, 0.f, "bubbleSaveGroupCircleLight.png",
     "Animal_effect/qingwa/qingwa.ExportJson", "qingwa", "qingwa_kun", "mouseFree.png"},
    {3, "bubbleSaveGroupTriangle.png", 1.1f, 1.f, 1.f, 0.f, "bubbleSaveGroupTriangleLight.png",
     "Animal_effect/bianse_long_kun/bianse_long_kun.ExportJson", "bianse_long_kun", "bianse_long_kun",
     "frogFree.png"},
    {7, "bubbleSaveGroupPentagon.png", 1.1f, 1.f, 1.f, 30.f, "bubbleSaveGroupPentagonLight.png",
     "Animal_effect/shongshu_kun/shongshu_kun.ExportJson", "shongshu_kun", "shongshu_kun", "owlFree.png"},
};

constexpr int kCageZ = 1;
constexpr int kAnimalZ = 1;
constexpr int kLightZ = 2;
constexpr int kBurstZ = 5;
constexpr int kPictureZ = 6;
constexpr const char* kBurst = "TY_SJ_Effect";
constexpr const char* kBurstFile = "TY_SJ_Effect/TY_SJ_Effect.ExportJson";
constexpr float kBurstScale = 1.5f;
constexpr float kBurstWait = 0.3f;
constexpr float kPictureWait = 0.1f;
constexpr float kPictureStay = 0.8f;
constexpr float kPictureFlight = 0.2f;
constexpr float kPictureEndScale = 0.5f;
constexpr int kFreeingSound = 29;
constexpr int kPictureSound = 65;
// The shake: the small push of the second ring's third cell, two thirds as far.
constexpr eng::Vec2 kShakeDirection{-0.33f, 0.66f};
constexpr float kShakeShare = 0.66f;
// One hundredth of the visible width: at 750 pixels the push is 4.95 times the direction, about
// (-1.6, 3.3).
constexpr float kShakePerWidth = 1.5f / 150.f;
constexpr float kShakeSeconds = 0.055f;

const CageLook* lookOf(size_t cells) {
    for (const CageLook& look : kCages)
        if (look.cells == cells) return &look;
    return nullptr;
}

eng::RefPtr<eng::Sprite> makeCage(const CageLook& look) {
    eng::RefPtr<eng::Sprite> cage = eng::Sprite::createWithSpriteFrameName(look.cage);
    cage->setScale(look.scale);
    const eng::Size size = cage->getContentSize();
    const eng::Vec2 centre{size.width / 2.f, size.height / 2.f};
    // A figure that fails to load leaves a cage with just its light.
    if (eng::RefPtr<eng::Armature> animal = loadArmature(look.animal, look.animalFile)) {
        animal->setName(look.animalNode);
        animal->setPosition(centre);
        cage->addChild(animal, kAnimalZ);
        animal->getAnimation()->playWithIndex(0);
    }
    eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName(look.light);
    light->setPosition(centre);
    cage->addChild(light, kLightZ);
    return cage;
}

}  // namespace

void SaveMode::setUp() {
    const float halfCell = host().visibleWidth() / 22.f;
    for (CellBlock& cells : blocksOf(host().boardCells(), BubbleNum::AnimalPart)) {
        // A block of another size is no animal: it keeps no place among them,
        // so that the animals and their cages stay in step.
        const CageLook* look = lookOf(cells.size());
        if (!look) continue;
        // The look had to be found first, because the cells are moved away here.
        Animal animal{std::move(cells), makeCage(*look)};
        const eng::Vec2 corner = CCCalculate::Enter_pos_Back_pos(cornerOf(animal.cells).toCell());
        animal.cage->setPosition(
            corner + eng::Vec2{-look->halfCellsLeft * halfCell, look->halfCellsUp * halfCell + look->rise});
        host().boardLayer()->addChild(animal.cage, kCageZ);
        animals_.push_back(std::move(animal));
    }
}

int SaveMode::countGoal() const {
    // A negative goal count becomes 0, since clamp needs its upper bound at or above the lower.
    // With a goal of 3, one trapped animal gives 2 and five give 0.
    const int goal = std::max(host().goalCount(), 0);
    return std::clamp(goal - int(animals_.size()), 0, goal);
}

int SaveMode::animalOf(const Bubble& cell) const {
    for (size_t i = 0; i < animals_.size(); ++i)
        if (holds(animals_[i].cells, cell)) return int(i);
    return -1;
}

void SaveMode::Animal_move(Bubble& cell) {
    const int index = animalOf(cell);
    if (index < 0) return;
    const eng::Vec2 push = kShakeDirection * (kShakeShare * kShakePerWidth * host().visibleWidth());
    // The two relative moves cancel out, so the cage ends where it began.
    animals_[size_t(index)].cage->runAction(eng::EaseSineIn::create(eng::Sequence::create(
        eng::MoveBy::create(kShakeSeconds, push), eng::MoveBy::create(kShakeSeconds, push * -1.f))));
}

void SaveMode::blockLoose(Bubble& cell) {
    // A freed animal's cells, and cells of no animal, fall like any bubble.
    if (isFreed(cell) || animalOf(cell) < 0) {
        if (!isFreed(cell)) freed_.push_back(eng::RefPtr<Bubble>(&cell));
        host().fallIntoPots(cell);
        return;
    }
    // The cell stays put for now. Several cells of one animal may come loose in a shot, and the
    // animal must be freed once, with all its cells.
    if (!holds(loose_, cell)) loose_.push_back(eng::RefPtr<Bubble>(&cell));
}

// Each pass frees one animal, and freeAnimal strikes all its cells from loose_, so the list
// shrinks until the loop ends. An owner must exist for every entry, because blockLoose admits only
// cells of a trapped animal.
void SaveMode::check_animal_drop() {
    while (!loose_.empty()) {
        // The first animal with a loose cell goes with its own cage.
        auto it = std::find_if(animals_.begin(), animals_.end(), [this](const Animal& a) {
            return std::any_of(a.cells.begin(), a.cells.end(),
                               [this](const eng::RefPtr<Bubble>& b) { return holds(loose_, *b); });
        });
        OG_EXPECTS(it != animals_.end());
        // Moved out before the erase, which would destroy it, and gone from animals_ before its
        // cells drop.
        Animal animal = std::move(*it);
        animals_.erase(it);
        freeAnimal(std::move(animal));
    }
}

void SaveMode::freeAnimal(Animal animal) {
    host().playSound(kFreeingSound);
    showFreeing(animal);
    for (auto it = animal.cells.rbegin(); it != animal.cells.rend(); ++it) {
        Bubble& b = **it;
        std::erase_if(loose_, [&b](const eng::RefPtr<Bubble>& l) { return l.get() == &b; });
        // Must come before dropCell: if the drop reports the cell to blockLoose again, it then
        // falls into the pots instead of being noted as loose once more.
        freed_.push_back(*it);
        b.setVisible(true);
        host().eraseWithShot(b);
        host().dropCell(b);
    }
}

void SaveMode::showFreeing(const Animal& animal) {
    const eng::Vec2 at = animal.cage->getPosition();
    if (eng::RefPtr<eng::Armature> burst = loadArmature(kBurst, kBurstFile)) {
        burst->setVisible(false);
        burst->setScale(kBurstScale);
        burst->setPosition(at);
        host().boardLayer()->addChild(burst, kBurstZ);
        burst->getAnimation()->setMovementEventCallFunc(
            [](eng::Armature* a, eng::MovementEventType type, const std::string&) {
                if (type == eng::MovementEventType::Complete) a->removeFromParent();
            });
        // A plain pointer is enough, as the action runs on the burst itself.
        eng::Armature* shown = burst.get();
        burst->runAction(
            eng::Sequence::create(eng::DelayTime::create(kBurstWait), eng::CallFunc::create([shown] {
                                      shown->setVisible(true);
                                      shown->getAnimation()->playWithIndex(0);
                                  })));
    }
    host().playSound(kPictureSound);
    const CageLook* look = lookOf(animal.cells.size());
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(look ? look->freed : "");
    // Turns the board position into a screen position by adding the board's own; a turn or scale
    // of the board is not taken into account.
    picture->setPosition(at + host().boardLayer()->getPosition());
    picture->setScale(0.f);
    host().screenLayer()->addChild(picture, kPictureZ);
    // The callback needs its own reference, because the animal is gone by the time it runs.
    eng::RefPtr<eng::Sprite> cage = animal.cage;
    // The picture pops up and the cage goes after 0.1 seconds, the goal is checked at 0.9, and the
    // flight ends at 1.1 with the icon's light. The flight's target is read now, not when it
    // starts.
    picture->runAction(eng::Sequence::create(
        eng::DelayTime::create(kPictureWait), eng::ScaleTo::create(0.f, 1.f),
        eng::CallFunc::create([cage] { cage->removeFromParent(); }), eng::DelayTime::create(kPictureStay),
        eng::CallFunc::create([this] { checkGoal(); }),
        eng::Spawn::create(eng::MoveTo::create(kPictureFlight, host().goalIconPlace()),
                           eng::ScaleTo::create(kPictureFlight, kPictureEndScale)),
        eng::CallFunc::create([this] { host().lightGoalIcon(); }), eng::RemoveSelf::create()));
}
