// The bats on the play screen: the bumper bats' controller and their hits,
// and the carrier bats that take a cut-loose bubble to a free cell next to
// the board, or let it go when it pops or the goal is reached.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Expects.h"
#include "engine/ui/TextBMFont.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/rules/BatHost.h"
#include "src/play/rules/TheBat.h"
#include "src/play/rules/TheBatControl.h"
#include "src/play/scene/GameScene.h"

namespace {

// Connects two kinds of bats to the play screen. Bumper bats live in a control that reaches the
// screen through a host, and their hits add to the score and to a label on the bat. Carrier bats
// hold bubbles waiting in drop_.carriers: FlyingBatBall assigns free cells, BatBall_Fly promises
// the cell in bats_.targets and starts the flight, and FlyingBatBall_EndAction either joins the
// bubble to the board or puts it back to wait. Once the goal is reached, Check_Flying_bat lets the
// waiting ones go.
constexpr const char* kCarrierFile = "baoqiu_bianfu/baoqiu_bianfu.ExportJson";
constexpr const char* kCarrierArmature = "baoqiu_bianfu";
constexpr const char* kCarrierName = "Dragon";
constexpr const char* kScoreFont = "win_label.fnt";
constexpr float kScoreLabelScale = 2.f;
constexpr float kScoreLabelRise = 100.f;
constexpr float kScoreLabelWait = 0.01f;
constexpr int kScoreLabelZ = 10;
constexpr size_t kFlyCounter = 2;  // FrameState::counters: the flapping's pacing
constexpr int kFlyGapFrames = 60;
constexpr int kFlapSound = 44;
constexpr float kCarrySpeed = 300.f;  // pixels per second
constexpr int kCarryingZ = 100;
constexpr int kBoardZ = 1;
constexpr int kFlyAwayZ = 5;
constexpr float kFlyAwaySeconds = 6.66f;
constexpr eng::Vec2 kFlyAwayBy{720.f, 1280.f};

// What the bumper bats ask of the play screen.
class ScreenBatHost : public BatHost {
public:
    explicit ScreenBatHost(GameScene& play) : play_(play) {}
    void playSound(int id) override { play_.playSound(id); }
    eng::Node* batScreen() override { return &play_; }
    GameBox2dNode* batPhysics() override { return play_.parts().physics.get(); }

private:
    GameScene& play_;
};

// A bubble counts as a carrier when it has an armature child of this name; otherwise this is null.
eng::Armature* carrierBat(const Bubble& b) {
    return dynamic_cast<eng::Armature*>(b.getChildByName(kCarrierName));
}

// The carrier's bat lets go and flies off the screen.
void letBatGo(GameScene& play, Bubble& b) {
    // The bat on the bubble is removed and a new one made on the screen, so the bubble can fall or
    // pop without it.
    if (!carrierBat(b)) return;
    b.removeChildByName(kCarrierName);
    play.BatBall_FlyAway(b.getPosition());
}

}  // namespace

// ---- bumper bats ----

void GameScene::init_bat_control() {
    eng::ArmatureDataManager& data = eng::ArmatureDataManager::getInstance();
    if (!data.isFileLoaded(kCarrierFile)) data.addArmatureFileInfo(kCarrierFile);
    // The control is given a reference to the host, so the host is made first and must live as
    // long as the control uses it.
    bats_.host = std::make_unique<ScreenBatHost>(*this);
    bats_.control = TheBatControl::create(*bats_.host, {W_, H_});
    addChild(bats_.control);
}

// Needs init_bat_control first, as do the other calls on the control; batsReact makes the same
// call with the shot's collision point.
void GameScene::bats_take_places() { bats_.control->init_bat({0.f, 0.f}); }

void GameScene::init_bat_pool() { bats_.control->init_bat_pool(); }

void GameScene::batsReact() { bats_.control->init_bat(flight_.collisionPoint); }

// Nodes other than bats are ignored; collide() supplies the points for the hit.
void GameScene::onBatHit(eng::Node* node) {
    if (auto* bat = dynamic_cast<TheBat*>(node)) Bat_add_score(bat, bat->collide());
}

// The label's tag holds the total shown. A hit of 50 followed by one of 30 while the label is
// still there adds 30 to the score and turns the label to 80.
void GameScene::Bat_add_score(TheBat* bat, int points) {
    OG_EXPECTS(bat != nullptr);
    addScore(points);
    if (auto* showing = dynamic_cast<eng::ui::TextBMFont*>(bat->getChildByName(TheBat::kScoreLabel))) {
        showing->setTag(showing->getTag() + points);
        showing->setString(std::to_string(showing->getTag()));
        return;
    }
    eng::RefPtr<eng::ui::TextBMFont> label = eng::ui::TextBMFont::create(std::to_string(points), kScoreFont);
    if (!label) return;
    label->setTag(points);
    label->setName(TheBat::kScoreLabel);
    label->setAnchorPoint({0.5f, 0.f});
    label->setScale(kScoreLabelScale);
    const eng::Size size = bat->getContentSize();
    label->setPosition(size.width / 2.f, size.height / 2.f + kScoreLabelRise);
    bat->addChild(label, kScoreLabelZ);
    label->runAction(Add_moveAction(label.get(), kScoreLabelScale, kScoreLabelWait));
}

// At a count of 60 it stays silent; at 61 it plays and starts the count again.
void GameScene::Bat_fly_sound() {
    int& frames = frame_.counters[kFlyCounter];
    if (frames <= kFlyGapFrames) return;
    frames = 0;
    playSound(kFlapSound);
}

// ---- carrier bats ----

bool GameScene::m_check_besideTarget(eng::Vec2 cell) const {
    const CellKey key = CellKey::of(cell);
    for (const eng::RefPtr<Bubble>& anchor : board_.anchors)
        for (eng::Vec2 n : CCCalculate::GetRoundPosVt(anchor->get_m_pos()))
            if (CellKey::of(n) == key) return true;
    return false;
}

// Matters only on the wheel, where a cell's place may lie at a wall; elsewhere it is false for
// every cell.
bool GameScene::Check_bat_fly_out(eng::Vec2 cell) const {
    return isWheel() && Check_hit_wall(CCCalculate::Enter_pos_Back_pos(cell));
}

// Spreads outwards: carriers first fill free neighbours of the given cells, then neighbours of the
// cells just taken. With five carriers and three free neighbours, three fly there and two look
// around those three. Carriers that find no cell stay in the list.
void GameScene::FlyingBatBall(std::vector<eng::Vec2> cells) {
    if (drop_.carriers.empty()) return;
    Bat_fly_sound();
    // A cell already promised to a carrier in flight is not free either.
    auto free = [this](eng::Vec2 n) {
        const CellKey key = CellKey::of(n);
        return !board_.map.count(key) && !bats_.targets.count(key) && !CCCalculate::Check_is_outWorld(n) &&
               !Check_bat_fly_out(n) && !m_check_besideTarget(n);
    };
    std::vector<eng::Vec2> used;
    for (eng::Vec2 c : cells) {
        for (eng::Vec2 n : CCCalculate::GetRoundPosVt(c)) {
            if (drop_.carriers.empty()) break;
            if (!free(n)) continue;
            eng::RefPtr<Bubble> carrier = drop_.carriers.back();
            drop_.carriers.pop_back();
            // The promise is recorded at once, so the next free() call already sees this cell as
            // taken.
            BatBall_Fly(carrier.get(), n);
            used.push_back(n);
        }
    }
    drop_.spawnCells.clear();
    // Each round that goes on has used up at least one carrier, so the recursion ends.
    if (!drop_.carriers.empty() && !used.empty()) FlyingBatBall(std::move(used));
}

void GameScene::BatBall_Fly(Bubble* bubble, eng::Vec2 cell) {
    OG_EXPECTS(bubble != nullptr);
    eng::Armature* bat = carrierBat(*bubble);
    if (!bat) return;
    bat->getAnimation()->play("baoqiu_feizou");
    // Set to the destination before the flight starts; FlyingBatBall_EndAction reads the landing
    // cell from here.
    bubble->m_pos = cell;
    const eng::Vec2 to = CCCalculate::Enter_pos_Back_pos(cell);
    bubble->setLocalZOrder(kCarryingZ);
    eng::RefPtr<Bubble> keep(bubble);
    // emplace does not replace an existing entry, so an older promise for the cell is erased
    // first.
    bats_.targets.erase(CellKey::of(cell));
    bats_.targets.emplace(CellKey::of(cell), keep);
    // Constant speed: 450 pixels take 1.5 seconds.
    const float seconds = bubble->getPosition().distance(to) / kCarrySpeed;
    // The captured reference keeps the bubble alive in flight, since it has left the waiting list
    // and is not on the board yet.
    bubble->runAction(
        eng::Sequence::create(eng::MoveTo::create(seconds, to),
                              eng::CallFunc::create([this, keep] { FlyingBatBall_EndAction(keep.get()); })));
}

void GameScene::FlyingBatBall_EndAction(Bubble* bubble) {
    OG_EXPECTS(bubble != nullptr);
    eng::RefPtr<Bubble> keep(bubble);
    const eng::Vec2 cell = bubble->get_m_pos();
    const CellKey key = CellKey::of(cell);
    // A later carrier may have taken over the promise for this cell, so only this bubble's own
    // entry is removed.
    if (auto it = bats_.targets.find(key); it != bats_.targets.end() && it->second.get() == bubble)
        bats_.targets.erase(it);
    if (eng::Armature* bat = carrierBat(*bubble)) bat->getAnimation()->play("daiji");
    bubble->setLocalZOrder(kBoardZ);
    const std::vector<eng::Vec2> around = CCCalculate::GetRoundPosVt(cell);
    const bool besideBoard = std::any_of(
        around.begin(), around.end(), [this](eng::Vec2 n) { return board_.map.count(CellKey::of(n)) > 0; });
    // The board can change during the flight, so the cell must still be empty and have a neighbour
    // on the board for the bubble to join.
    if (!board_.map.count(key) && besideBoard) {
        bubble->setRotation(0.f);
        board_.map.emplace(key, keep);
        // Shots meet it from now on.
        if (!isWheel()) Check_Side_Vt();
        return;
    }
    // With no place to land, the bubble waits again and, unless the goal is reached, check_Drops
    // runs before a new flight is tried. After the goal it stays listed for Check_Flying_bat.
    drop_.carriers.push_back(keep);
    if (score_.goalReached) return;
    check_Drops();
    if (!drop_.spawnCells.empty()) FlyingBatBall(drop_.spawnCells);
}

// Takes a position in board coordinates. On the wheel it is turned first, then the board's own
// position is added, because the bat becomes a child of the screen and not of the board.
void GameScene::BatBall_FlyAway(eng::Vec2 position) {
    eng::ArmatureDataManager& data = eng::ArmatureDataManager::getInstance();
    if (!data.isFileLoaded(kCarrierFile)) data.addArmatureFileInfo(kCarrierFile);
    eng::RefPtr<eng::Armature> bat = eng::Armature::create(kCarrierArmature);
    if (!bat) return;
    const eng::Vec2 turned = isWheel() ? GetPosFromBackAngle(position) : position;
    bat->setName(kCarrierName);
    bat->setPosition(turned + board_.parent->getPosition());
    addChild(bat, kFlyAwayZ);
    bat->getAnimation()->play("feizou");
    // Flies up to the right or up to the left, at even odds.
    const eng::Vec2 by = lrand48() % 2 == 0 ? kFlyAwayBy : eng::Vec2{-kFlyAwayBy.x, kFlyAwayBy.y};
    bat->runAction(
        eng::Sequence::create(eng::MoveBy::create(kFlyAwaySeconds, by), eng::RemoveSelf::create()));
}

// The promise on the cell is erased even when the bubble has no bat, so the cell is open to other
// carriers again.
void GameScene::releaseCarrierBat(CellKey cell, Bubble& bubble) {
    letBatGo(*this, bubble);
    bats_.targets.erase(cell);
}

void GameScene::Check_carrier_bats() {
    if (score_.goalReached || drop_.carriers.empty()) return;
    check_poplayer_times();
    // Must come before the flight, which starts from drop_.spawnCells and is skipped if that is
    // empty.
    check_Drops();
    batsFlyToSpawnCells();
}

void GameScene::batsFlyToSpawnCells() {
    if (score_.goalReached || drop_.carriers.empty() || drop_.spawnCells.empty()) return;
    FlyingBatBall(drop_.spawnCells);
}

// Every listed bubble leaves the board before check_Drops runs, so the drop check sees the wall
// without them. Cells that are already empty are skipped.
void GameScene::batsTakeFromWall(const std::vector<CellKey>& cells) {
    if (cells.empty()) return;
    for (CellKey key : cells) {
        auto it = board_.map.find(key);
        if (it == board_.map.end()) continue;
        // The list takes its reference before EraseBubble removes the board's entry, so the bubble
        // outlives the erase.
        drop_.carriers.push_back(it->second);
        EraseBubble(key);
    }
    if (score_.goalReached) return;
    check_Drops();
    batsFlyToSpawnCells();
}

void GameScene::Check_Flying_bat() {
    if (score_.goalReached) {
        // The list is moved out and emptied first, so the loop does not depend on drop_.carriers
        // while bats and bubbles are let go.
        std::vector<eng::RefPtr<Bubble>> carriers = std::move(drop_.carriers);
        drop_.carriers.clear();
        for (const eng::RefPtr<Bubble>& b : carriers) {
            letBatGo(*this, *b);
            dropBall(b.get());
            // A waiting carrier left the board when it was cut loose; its old
            // cell may hold another bubble by now, which must stay.
            const auto it = board_.map.find(CellKey::of(b->get_m_pos()));
            if (it != board_.map.end() && it->second == b) match_.erase.push_back(b->get_m_pos());
        }
    }
    // Runs whether or not the goal is reached, and after the loop, so cells queued there are in
    // match_.erase by now.
    Check_m_erasr_vt();
}
