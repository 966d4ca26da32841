// The board built from the level record: the background, the board node,
// the invisible ceiling, the level's bubbles sorted by row with the anchor,
// three-eye and gear lists, then the launcher queue; and the roof stars
// that mark the goal row of a classic level.
#include <algorithm>

#include "engine/action/Actions.h"
#include "src/data/LevelMode.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr const char* kBackground = "bg_xiaochujiemian_01.jpg";
constexpr const char* kRoofStar = "RoofStars.png";
constexpr float kBackgroundHeight = 1280.f;
constexpr int kBoardZ = 2;
constexpr int kCeilingFirstColumn = -1;
constexpr int kCeilingLastColumn = 11;
constexpr int kRoofStarColumns = 11;

}  // namespace

void GameScene::init_Bubble() {
    // The level's flags are known now and hold until the level ends.
    board_.grid = CCCalculate::currentGrid();
    board_.background = eng::Sprite::create(kBackground);
    board_.background->setPosition(W_ / 2.f, H_ / 2.f);
    float height = board_.background->getContentSize().height;
    if (height > 0.f) board_.background->setScale(kBackgroundHeight / height);
    addChild(board_.background, -1);

    board_.parent = eng::Sprite::create();
    board_.parent->setName("m_bubble_parent");
    addChild(board_.parent, kBoardZ);
    board_.parent->setPosition(
        boardHomeX(),
        isWheel() ? boardTopLine() - float(board_.record.rowOffset - 2) * cell() : boardTopLine());

    if (!isWheel()) buildCeiling();
    buildBalls();
    createLauncherQueue();
}

void GameScene::addBoardBubble(const eng::RefPtr<Bubble>& bubble) {
    board_.parent->addChild(bubble);
    // An occupied cell keeps its first bubble; the later one stays on the
    // board node without a cell.
    board_.map.emplace(CellKey::of(bubble->get_m_pos()), bubble);
}

void GameScene::buildCeiling() {
    for (int col = kCeilingFirstColumn; col <= kCeilingLastColumn; ++col) {
        eng::RefPtr<Bubble> ceiling = Bubble::create(BallObj(BubbleNum::Ceiling, 0, col, -1, 0));
        addBoardBubble(ceiling);
        board_.reached.push_back(ceiling);
        board_.anchors.push_back(ceiling);
    }
}

void GameScene::buildBalls() {
    std::vector<BallObj> balls = board_.record.balls;
    std::stable_sort(balls.begin(), balls.end(),
                     [](const BallObj& a, const BallObj& b) { return a.row < b.row; });
    const int mode = board_.record.mode;
    for (BallObj ball : balls) {
        // Above the ceiling only the wheel has cells.
        if (ball.row < 0 && mode != LevelMode::Wheel) continue;
        if (mode == LevelMode::Hit && ball.kind == BubbleNum::AnimalPart) ball.kind = BubbleNum::BossPart;
        eng::RefPtr<Bubble> bubble = Bubble::create(ball);
        addBoardBubble(bubble);
        switch (bubble->kind) {
            case BubbleNum::WheelHub:
                board_.reached.push_back(bubble);
                board_.anchors.push_back(bubble);
                board_.hubRow = ball.row;
                break;
            case BubbleNum::BossPart:
                board_.anchors.push_back(bubble);
                break;
            case BubbleNum::ThreeEye:
                board_.threeEyes.push_back(bubble);
                break;
            case BubbleNum::Gear:
                board_.gears.push_back(bubble);
                break;
            default:
                break;
        }
    }
}

void GameScene::init_top() {
    // The roof strip marks the top line on the board itself; the wheel has none.
    if (!isWheel() && parts_.top) {
        if (eng::Node* roof = parts_.top->findDescendantByName("Image_roof")) {
            eng::RefPtr<eng::Node> keep(roof);
            roof->removeFromParent(false);
            roof->setPosition(W_ / 2.f - W_ / 22.f, W_ / 22.f);
            roof->setVisible(true);
            board_.parent->addChild(roof);
        }
    }
    modeRules_->setUp();
}

void GameScene::placeRoofStars() {
    for (int i = 0; i < kRoofStarColumns; ++i) {
        eng::RefPtr<eng::Sprite> star = eng::Sprite::create(kRoofStar);
        star->setPosition(cell() * float(i), 0.f);
        star->runAction(eng::RepeatForever::create(eng::Spawn::create(
            eng::RotateBy::create(2.f, 120.f),
            eng::Sequence::create(eng::ScaleTo::create(1.f, 0.5f), eng::ScaleTo::create(1.f, 1.f)))));
        board_.parent->addChild(star);
        board_.roofStars.push_back(star);
    }
}
