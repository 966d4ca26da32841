// Loading a shot item into the launcher and paying for it: the bar's tap
// rule, loading, switching and unloading, the refusal of a ball that can
// no longer be paid, the payment as the ball is fired, and the bar's idle
// wiggle. A loaded item is one shot more than the level's; the loader keeps
// which kind is loaded, and the screen's launcher does the moving.
#pragma once

#include "src/play/items/ItemStock.h"

class GameBottom;
class ItemsHost;

class ItemLoader {
public:
    static constexpr int kTapSound = 33;
    static constexpr int kLoadSound = 39;
    // The bar's own price list: with an empty stock a tap always offers the shop.
    static constexpr int kBarPrice = 999999999;
    static constexpr float kWiggleSeconds = 10.f;

    // `bar` may be null (no layout).
    ItemLoader(ItemsHost& host, GameBottom* bar) : host_(host), bar_(bar) {}

    // The finger lifted on the button of `tag`: the tap rule, while the
    // screen takes taps.
    void pressed(int tag);
    // The tap rule for `tag`; `afterPurchase` when the shop just granted it.
    void tap(int tag, bool afterPurchase);
    // Puts the ball of `kind` in front of the launcher and marks it loaded.
    void load(int kind);
    // Takes a loaded ball back out of the launcher (nothing is paid).
    void unload();
    // The shop granted the item of `tag`: it is loaded and the bar refreshed.
    void bought(int tag);
    // The finger was lifted on an aim: the loaded ball is on its way.
    void fingerLifted() { boosterLoaded_ = false; }
    // Touch began with a ball that cannot be paid: its shop opens; true then.
    bool refuseAim();
    // The ball of `kind` leaves the launcher: it is reported and paid.
    void fired(int kind);
    // Every frame of play: with nothing loaded, a wiggle every 10 s.
    void idle(float dt);
    // All three buttons stop; the idle wiggle starts counting again.
    void stopButtons();

    int loadedKind() const { return loadedKind_; }
    bool boosterLoaded() const { return boosterLoaded_; }
    int shopTag() const { return shopTag_; }

    // A Fire ball strikes a boss once per shot.
    bool bossStruck() const { return bossStruck_; }
    void markBossStruck() { bossStruck_ = true; }
    void newShot() { bossStruck_ = false; }

private:
    void openShop(int tag);
    bool shopInstead(int tag) const;
    void switchTo(int tag);

    ItemsHost& host_;
    GameBottom* bar_;
    int loadedKind_ = ItemStock::kNoItem;
    bool boosterLoaded_ = false;
    int shopTag_ = 1;
    float idleTimer_ = 0.f;
    bool bossStruck_ = false;
};
