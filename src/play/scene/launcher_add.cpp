// Shots added during play: bubbles fly along a curve into the shot counter,
// and each arrival puts one more random bubble at the back of the queue.
// Every call adds its bubbles to one count of those still on their way, so
// aiming stays refused until the very last of them has arrived, however
// many calls overlap.
#include <algorithm>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kAddSound = 46;
constexpr const char* kShotPicture = "addBall_Bubble.png";
constexpr int kShotZ = 3;
constexpr float kApart = 0.1f;  // seconds between two bubbles setting off
constexpr float kFlightSeconds = 1.f;
constexpr long kControlSpread = 200;  // control points' x: W / 4 plus 0..199

}  // namespace

void GameScene::add_ball(int n, eng::Vec2 from) {
    if (n <= 0) return;
    playSound(kAddSound);
    const eng::Vec2 start = from == eng::Vec2{} ? eng::Vec2{W_ / 2.f, H_ / 2.f} : from;
    addShots_.onTheirWay += n;
    addShots_.adding = true;
    for (int i = 0; i < n; ++i) sendShot(start, kApart * float(i));
}

void GameScene::sendShot(eng::Vec2 from, float delay) {
    eng::Vec2 end = launcherPoint();
    float controlY = kLauncherYFactor * H_;
    if (const eng::Node* counter = launcherUi_.counter) {
        const eng::Node* parent = counter->getParent();
        end = parent->convertToWorldSpace(counter->getPosition());
        controlY = parent->getParent() ? parent->getParent()->convertToWorldSpace(parent->getPosition()).y
                                       : parent->getPositionY();
    }
    const eng::Vec2 control{W_ / 4.f + float(lrand48() % kControlSpread), controlY - W_ / 4.f};

    eng::RefPtr<eng::Sprite> shot = eng::Sprite::create(kShotPicture);
    shot->setPosition(from);
    shot->setVisible(false);
    addChild(shot, kShotZ);
    shot->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                              eng::BezierTo::create(kFlightSeconds, eng::BezierConfig{control, control, end}),
                              eng::CallFunc::create([this] { shotArrived(); }), eng::RemoveSelf::create()));
}

void GameScene::shotArrived() {
    updataBall();
    addShots_.onTheirWay = std::max(addShots_.onTheirWay - 1, 0);
    if (addShots_.onTheirWay > 0) return;
    addShots_.adding = false;
    if (!addShots_.continuing) return;
    // The continue re-opens play once its shots are in.
    addShots_.continuing = false;
    launcher_.swapReady = true;
    start_.inputEnabled = true;
    start_.playRunning = true;
}

// Outside a continue the queue is not corrected on arrival, so an arriving
// bubble of a colour gone from the board takes one still there.
void GameScene::offerPresentColour(Bubble& b) const {
    const std::vector<int> present = coloursOnBoard();
    if (present.empty() || std::find(present.begin(), present.end(), b.kind) != present.end()) return;
    b.change_type(present[launcher_.queue.size() % present.size()]);
}

void GameScene::updataBall() {
    show_add_ball_light();
    lrand48();
    const int colour = int(lrand48() % long(std::max(board_.record.colorCount, 1)));
    eng::RefPtr<Bubble> bubble = Bubble::create(BallObj(colour, 0, 0, 0, 0));
    bubble->bounceTop = isWheel();
    auto& queue = launcher_.queue;
    queue.push_back(bubble);
    if (addShots_.continuing)
        update_shoot_color(true);
    else
        offerPresentColour(*bubble);
    launcher_.shotCount += 1;
    Change_shoot_num(launcher_.shotCount);
    launcher_.outOfShots = launcher_.shotCount < 1;

    const size_t index = queue.size() - 1;
    if (index == 0)
        showInSlot(*bubble, 0, 1.f);
    else if (index == 1)
        showInSlot(*bubble, start_.extendedPreview ? 1 : 3, slotFactor(1));
    else if (index == 2 && start_.extendedPreview)
        showInSlot(*bubble, 2, slotFactor(2));
}
