/*
 * Runs the fight against bosses made of BossPart blocks. Setup gives each boss a shield and leaves
 * it inactive; add_boss then flies the fairy to the lowest one, and her landing gives it a colour
 * and so makes it open to strikes. A matching strike or a drop defeats it and sends her to the
 * next, while a wrong strike redraws its colour. The two strike flags last for one shot: hit_boss
 * sets them, shotMissed reads one, and afterShot clears both, so shotMissed has to come before
 * afterShot.
 */
#include "src/play/modes/HitMode.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Color.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/board/OneShotEffect.h"

namespace {

constexpr const char* kFairy = "huaijingling";
constexpr const char* kFairyFile = "huaijingling/huaijingling.ExportJson";
constexpr const char* kShieldFrame = "hitModeShieldBack.png";
constexpr const char* kShieldLightFrame = "hitModeShieldHighlight.png";
constexpr int kShieldZ = 1;
constexpr int kShieldLightZ = 2;
constexpr int kFairyZ = 5;
constexpr float kShieldRise = 30.f;  // above the corner cell, with half a cell
constexpr float kFigureRise = 5.f;   // the seated fairy above the shield's centre
constexpr int kLandingSound = 48;
constexpr int kDefeatSound = 47;
constexpr int kMockSound = 70;
// The shield's colour for each boss colour: blue, green, red, yellow, violet.
constexpr std::array<eng::Color3B, 5> kShieldColours{
    {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}, {128, 0, 255}}};

eng::RefPtr<eng::Armature> fairyFigure() {
    eng::RefPtr<eng::Armature> figure = loadArmature(kFairy, kFairyFile);
    if (figure) figure->setName(kFairy);
    return figure;
}

// The lower bound of 1 keeps the modulus from being zero; a count of 0 then gives colour 0.
int drawColour(int count) { return int(lrand48() % long(std::max(count, 1))); }

int lowestRowOf(const CellBlock& cells) {
    int row = -1;
    for (const eng::RefPtr<Bubble>& b : cells) row = std::max(row, CellKey::of(b->get_m_pos()).row);
    return row;
}

}  // namespace

void HitMode::setUp() {
    fairy_ = fairyFigure();
    if (fairy_) {
        fairy_->setPosition(-1000.f, 1000.f);
        host().boardLayer()->addChild(fairy_, kFairyZ);
        fairy_->getAnimation()->play("feixing");
    }
    const float halfCell = host().visibleWidth() / 22.f;
    for (CellBlock& cells : blocksOf(host().boardCells(), BubbleNum::BossPart)) {
        // Blocks of another size are no boss: plain anchors, no shield.
        if (cells.size() != size_t(kBossCells)) continue;
        // The cells are moved out here, so the corner below must be read from the boss. An
        // inactive boss ignores strikes and drops until Boss_fly paints it.
        Boss boss{std::move(cells), eng::Sprite::createWithSpriteFrameName(kShieldFrame), kInactive};
        const eng::Vec2 corner = CCCalculate::Enter_pos_Back_pos(cornerOf(boss.cells).toCell());
        boss.shield->setPosition(corner + eng::Vec2{-halfCell, halfCell + kShieldRise});
        eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName(kShieldLightFrame);
        const eng::Size size = boss.shield->getContentSize();
        light->setPosition(size.width / 2.f, size.height / 2.f);
        boss.shield->addChild(light, kShieldLightZ);
        host().boardLayer()->addChild(boss.shield, kShieldZ);
        bosses_.push_back(std::move(boss));
    }
}

int HitMode::countGoal() const {
    const int goal = std::max(host().goalCount(), 0);
    // Bosses still listed count as not yet beaten: a goal of 3 with 2 left gives 1. More bosses
    // than the goal give 0.
    return std::clamp(goal - int(bosses_.size()), 0, goal);
}

void HitMode::afterShot() {
    struckThisShot_ = false;
    wrongStrike_ = false;
    checkGoal();
}

int HitMode::lowestBoss() const {
    int best = -1;
    int bestRow = -1;
    for (size_t i = 0; i < bosses_.size(); ++i) {
        const int row = lowestRowOf(bosses_[i].cells);
        // The strict comparison leaves a tie with the earlier boss in the list.
        if (best < 0 || row > bestRow) {
            best = int(i);
            bestRow = row;
        }
    }
    return best;
}

int HitMode::bossOf(const Bubble& cell) const {
    for (size_t i = 0; i < bosses_.size(); ++i)
        if (holds(bosses_[i].cells, cell)) return int(i);
    return -1;
}

eng::Vec2 HitMode::shieldPlace(const Boss& boss) const { return boss.shield->getPosition(); }

void HitMode::add_boss() {
    const int target = lowestBoss();
    if (target < 0 || !fairy_) return;
    const eng::Vec2 to = shieldPlace(bosses_[size_t(target)]);
    // The first flight starts one visible width to the left of the shield, at its height; later
    // ones start where the last ended.
    if (!fairyPlaced_) {
        fairyPlaced_ = true;
        fairy_->setPosition(to.x - host().visibleWidth(), to.y);
        fairy_->setScaleX(-1.f);
    }
    fairy_->setVisible(true);
    // Input stays off during the flight; Boss_fly turns it on again only if play is still open.
    host().setTouchOn(false);
    const eng::Vec2 from = fairy_->getPosition();
    fairy_->setScaleX(to.x > from.x ? -1.f : 1.f);
    fairyFlying_ = true;
    // Dividing by the speed makes the duration follow the distance, so she flies equally fast to
    // near and far shields.
    fairy_->runAction(eng::Sequence::create(eng::MoveTo::create(from.distance(to) / kFairySpeed, to),
                                            eng::CallFunc::create([this] { Boss_fly(); })));
}

void HitMode::Boss_fly() {
    fairyFlying_ = false;
    if (host().isPlayOpen()) host().setTouchOn(true);
    fairy_->setVisible(false);
    // The target is looked up again on landing, as the list may have changed during the flight.
    const int target = lowestBoss();
    if (target < 0) return;
    Boss& boss = bosses_[size_t(target)];
    paint(boss, drawColour(host().colourCount()));
    // The flying figure is hidden and a second one sits on the shield as its child, so it leaves
    // with the shield and shotMissed can find it there by name.
    if (eng::RefPtr<eng::Armature> seated = fairyFigure()) {
        const eng::Size size = boss.shield->getContentSize();
        seated->setPosition(size.width / 2.f, size.height / 2.f + kFigureRise);
        boss.shield->addChild(seated);
        seated->getAnimation()->play("daiji");
    }
    host().playSound(kLandingSound);
}

void HitMode::paint(Boss& boss, int colour) {
    boss.colour = colour;
    // A colour outside the table is still stored for matching, but the shield keeps its tint.
    if (colour >= 0 && colour < int(kShieldColours.size()))
        boss.shield->setColor(kShieldColours[size_t(colour)]);
}

void HitMode::recolour(Boss& boss) {
    int colour = boss.colour;
    // The limit on draws ends the loop when there is only one colour to draw; the boss then keeps
    // its colour.
    for (int draw = 0; draw < kColourDraws && colour == boss.colour; ++draw)
        colour = drawColour(host().colourCount());
    paint(boss, colour);
}

void HitMode::hit_boss(Bubble& cell) {
    if (struckThisShot_) return;
    const int index = bossOf(cell);
    if (index < 0 || bosses_[size_t(index)].colour == kInactive) return;
    // Set only after the checks, so touching an inactive boss does not use up the shot's one
    // strike.
    struckThisShot_ = true;
    const int shot = host().currentShotKind();
    Boss& boss = bosses_[size_t(index)];
    if (shot == boss.colour || shot == BubbleNum::Rainbow || shot == BubbleNum::Fire) {
        // This erases the boss from the list, so the reference above must not be used afterwards.
        defeat(size_t(index), true);
        return;
    }
    wrongStrike_ = true;
    recolour(boss);
}

// Neither the shot's colour nor the one-strike limit matters here. Once one cell has defeated the
// boss, its other cells find no boss and do nothing.
void HitMode::dropboss(Bubble& cell) {
    const int index = bossOf(cell);
    if (index < 0 || bosses_[size_t(index)].colour == kInactive) return;
    defeat(size_t(index), false);
}

void HitMode::defeat(size_t index, bool dropNeighbours) {
    // Out of the list first: a neighbour's blast that reaches these cells
    // again finds no boss to defeat twice.
    Boss boss = std::move(bosses_[index]);
    bosses_.erase(bosses_.begin() + std::ptrdiff_t(index));
    host().playSound(kDefeatSound);
    const eng::Vec2 at = shieldPlace(boss);
    if (eng::RefPtr<eng::Armature> struck = fairyFigure()) {
        struck->setPosition(at);
        host().boardLayer()->addChild(struck, kFairyZ);
        // The board scrolls when this movement completes. The figure hangs on the board layer
        // because the shield is removed below.
        struck->getAnimation()->setMovementEventCallFunc(
            [this](eng::Armature* figure, eng::MovementEventType type, const std::string&) {
                if (type != eng::MovementEventType::Complete) return;
                host().scrollBoard();
                figure->removeFromParent();
            });
        struck->getAnimation()->play("shouji");
    }
    host().magicBombBurst(at);
    for (const eng::RefPtr<Bubble>& b : boss.cells) host().forgetAnchor(*b);
    // The cells stay alive and in their place until the removal pass takes
    // them, so that the neighbour drop below still reads them.
    for (const eng::RefPtr<Bubble>& b : boss.cells) {
        b->setVisible(false);
        b->lives = 0;
        host().eraseWithShot(*b);
    }
    if (dropNeighbours)
        for (const eng::RefPtr<Bubble>& b : boss.cells) host().dropAround(*b);
    // The shield's place is relative to the board layer, so the layer's own position is added for
    // the token.
    host().sendGoalToken(at + host().boardLayer()->getPosition());
    boss.shield->removeFromParent();
    // The beaten boss is already off the list, so the flight goes to the lowest of the rest.
    add_boss();
}

void HitMode::shotMissed() {
    if (!wrongStrike_) return;
    host().playSound(kMockSound);
    for (const Boss& boss : bosses_) {
        // Only a shield the fairy has landed on carries a figure; the others are skipped.
        auto* seated = dynamic_cast<eng::Armature*>(boss.shield->getChildByName(kFairy));
        if (!seated) continue;
        seated->getAnimation()->setMovementEventCallFunc(
            [](eng::Armature* figure, eng::MovementEventType type, const std::string& movement) {
                // The callback stays set after the mocking ends, so the name check keeps the end
                // of other movements from restarting the idle one.
                if (type == eng::MovementEventType::Complete && movement == "caofeng")
                    figure->getAnimation()->play("daiji");
            });
        seated->getAnimation()->play("caofeng");
    }
}
