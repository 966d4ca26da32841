// The shot items on the play screen: the bar and its taps, the launcher's
// side of loading and unloading, the item shop, the payment at firing, the
// Fire ball's burning and the Magic ball's row. The rules live with the
// items (src/play/items); this file is what they ask of the screen.
#include "engine/action/Actions.h"
#include "src/common/DialogFactory.h"
#include "src/common/ItemShopHost.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/items/AddBallLight.h"
#include "src/play/items/FireBall.h"
#include "src/play/items/GameBottom.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/items/ItemStock.h"
#include "src/play/items/ItemsHost.h"
#include "src/play/items/MagicBall.h"
#include "src/play/rules/TheBatControl.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kShopZ = 152;
constexpr int kFireEndSound = 41;
constexpr float kFireReachInset = 0.8f;  // the ball burns a little inside the collision distance

}  // namespace

// What the shot items and the item shop ask of the play screen.
class ScreenItemsHost : public ItemsHost, public ItemShopHost {
public:
    explicit ScreenItemsHost(GameScene& play) : play_(play) {}

    void playSound(int id) override { play_.playSound(id); }
    // All three conditions matter because an item ball goes to the front of the queue. While a
    // shot flies, the front is still that shot, and the landing code takes the front to be the
    // ball that lands, so a push then would put another ball in its place.
    bool itemsTappable() const override {
        return play_.start_.inputEnabled && !play_.frame_.shotInFlight && !play_.isAddingShots();
    }
    bool outOfShots() const override { return play_.launcher_.outOfShots; }
    // An empty queue gives -1, so the caller gets a value to test and front() is not read on an
    // empty vector.
    int currentKind() const override {
        return play_.launcher_.queue.empty() ? -1 : play_.launcher_.queue.front()->kind;
    }
    void pushItemBall(int kind) override { play_.pushItemBall(kind); }
    void popItemBall() override { play_.popItemBall(); }
    // The ball is changed in place, so the queue length and the shot count stay as they were. The
    // halo is refreshed afterwards because it has to follow the new kind.
    void changeCurrentKind(int kind) override {
        if (play_.launcher_.queue.empty()) return;
        play_.launcher_.queue.front()->change_type(kind);
        play_.change_halo();
    }
    // The tag passed in is ignored: the shop opens for whatever shopTag() of the loader returns at
    // that moment.
    void openItemShop(int) override { play_.show_windows_buy_Gold(); }
    void reportItemUse(int kind) override { play_.Report_Item(kind); }

    void strikeBoss(Bubble& b) override { play_.hit_boss(&b); }
    void cutLoose(Bubble& b) override { play_.dropBall(&b); }
    // A cut-loose bomb goes off and a cut-loose lightning clears its row.
    void burnSpecial(Bubble& b) override { play_.dropBall(&b); }
    // A zero `from` makes add_ball start the bubbles at the middle of the screen, and a count of
    // zero or less adds nothing.
    void addShots(int n, eng::Vec2 from) override { play_.add_ball(n, from); }
    eng::Vec2 screenPosOf(const Bubble& b) const override { return play_.screenPosOf(b); }
    void sendGoalToken(const Bubble& b) override { play_.roofStarFly(b); }
    // This just notes the cell in the erase list; the bubble stays in the board map when the call
    // returns.
    void eraseCell(eng::Vec2 cell) override { play_.match_.erase.push_back(cell); }
    void clearRowByMagic(int row) override { play_.Deley_Light_or_magic(row, true); }

    void Item_Buy_action(int tag) override { play_.Item_Buy_action(tag); }
    void back_use_item_ball() override { play_.back_use_item_ball(); }

private:
    GameScene& play_;
};

// The host must exist before the loader, which is built on a reference to it. The loader is made
// even when there is no item bar, so that the forwarding methods below have something to call;
// they rely on this method having run first.
void GameScene::init_Item_ui() {
    items_.host = std::make_unique<ScreenItemsHost>(*this);
    items_.loader = std::make_unique<ItemLoader>(*items_.host, parts_.bottom.get());
    if (!parts_.bottom) return;
    parts_.bottom->update_item_number();
    parts_.bottom->setTapHandler([this](int tag) { items_.loader->pressed(tag); });
}

void GameScene::Buy_GameLayer_item(int tag, bool afterPurchase) { items_.loader->tap(tag, afterPurchase); }

void GameScene::Use_item_ball(int kind) { items_.loader->load(kind); }

void GameScene::back_use_item_ball() { items_.loader->unload(); }

void GameScene::Item_Buy_action(int tag) { items_.loader->bought(tag); }

// An empty queue passes, since there is no ball to pay for.
bool GameScene::check_noMoneyUseItem() const {
    return launcher_.queue.empty() || ItemStock::affordable(launcher_.queue.front()->kind);
}

void GameScene::show_windows_buy_Gold() {
    // init_Item_ui stores a ScreenItemsHost here, which is what makes the downcast valid. The
    // concrete type is needed because the shop wants the ItemShopHost side of the same object.
    auto* host = static_cast<ScreenItemsHost*>(items_.host.get());
    if (eng::RefPtr<eng::Node> shop = DialogFactory::createItemShop(items_.loader->shopTag(), *host))
        addChild(shop, kShopZ);
}

void GameScene::Item_rand_shake(float dt) { items_.loader->idle(dt); }

void GameScene::show_add_ball_light() { AddBallLight::show(launcherUi_.counter); }

// Puts the item ball in front and moves the others one slot back without dropping any. With the
// plain preview, a queue of A, B becomes item, A, B: the item appears in slot 0, A shrinks into
// slot 3 and B is hidden because it no longer has a slot. The extended preview shows three, so
// there it is the fourth that is hidden.
void GameScene::pushItemBall(int kind) {
    eng::RefPtr<Bubble> ball = Bubble::create(BallObj(kind, 0, 0, 0, 0));
    ball->bounceTop = isWheel();
    auto& queue = launcher_.queue;
    queue.insert(queue.begin(), ball);
    showInSlot(*ball, 0, 1.f);
    change_halo();
    if (start_.extendedPreview) {
        if (queue.size() >= 2) ball_change(1, 1);
        if (queue.size() >= 3) ball_change(2, 2);
        if (queue.size() >= 4) queue[3]->setVisible(false);
    } else {
        if (queue.size() >= 2) ball_change(1, 3);
        if (queue.size() >= 3) queue[2]->setVisible(false);
    }
    // With no shot in flight the count equals the queue length, so both grow together: 10 queued
    // and 10 shown become 11 and 11.
    launcher_.shotCount += 1;
    Change_shoot_num(launcher_.shotCount);
    launcher_.outOfShots = launcher_.shotCount < 1;
}

// Counting "queue size - 1" would be one short here, with no shot in
// flight: the push's one shot is taken back instead.
void GameScene::popItemBall() {
    auto& queue = launcher_.queue;
    if (queue.empty()) return;
    // The move must come before the erase, because it addresses the bubbles by their old places:
    // index 1 goes to slot 0. After the erase, index 1 would already be the bubble behind it.
    moveQueueForward();
    queue.front()->removeFromParent();
    queue.erase(queue.begin());
    launcher_.shotCount -= 1;
    Change_shoot_num(launcher_.shotCount);
    launcher_.outOfShots = launcher_.shotCount < 1;
}

// Needs a ball at the front of the queue. Its position is turned into board coordinates, and in
// wheel mode also through GetPosFromAngle, so that it can be compared with the bubbles of the
// board map. With a collision distance of 50, the reach would be 49.2.
void GameScene::check_normal() {
    Bubble& ball = *launcher_.queue.front();
    eng::Vec2 at = ball.getPosition() - board_.parent->getPosition();
    if (isWheel()) at = GetPosFromAngle(at);
    const float reach = start_.collisionDistance - kFireReachInset;
    // The collision point is kept in screen coordinates, as in landShot, so the ball's own
    // position is stored and not the converted `at`.
    if (FireBall::burn(*items_.host, *items_.loader, ball, board_.map, at, reach, board_.lowestRow))
        flight_.collisionPoint = ball.getPosition();
}

void GameScene::fireBallDied() {
    playSound(kFireEndSound);
    bats_.control->init_bat({0.f, 0.f});
}

// landShot calls this once the ball is in the board map and returns straight after, so its normal
// matching does not run. The row to clear is worked out from the bubble that was touched. The ball
// may sit in a neighbouring row, which is why its own cell is queued for erasing separately.
void GameScene::magicBallLanded(Bubble& ball, const Bubble& touched) {
    const MagicBall::Strike strike = MagicBall::strike(CellKey::of(touched.get_m_pos()).row, isWheel());
    if (strike.glide) ball.runAction(eng::MoveTo::create(MagicBall::kGlideSeconds, touched.getPosition()));
    ball.die();
    ball.lives = 0;
    items_.host->clearRowByMagic(strike.row);
    match_.erase.push_back(ball.get_m_pos());
}
