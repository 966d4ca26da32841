// The map's clocks: the 0.2 s map tick (video button, online reward, gates,
// lives) and the 0.02 s coin tick (decorations, coin count).
#include <algorithm>
#include <cstdio>

#include "engine/ui/TextBMFont.h"
#include "src/common/AdPlayer.h"
#include "src/common/LabelText.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/Lives.h"
#include "src/meta/MapHooks.h"
#include "src/meta/SelectLevel.h"

namespace {

// At 0.2 s a tick, about 12.2 s pass between two setOnlineTime calls.
constexpr int kOnlineSaveTicks = 61;
constexpr int kOnlineRewardsDone = 5;
// Treated like "all done" in runOnlineClock: no glow and no pop-up.
constexpr int kOnlineNeverSet = -1;
constexpr int kOnlineRewardZ = 155;
constexpr const char* kLivesFullPicture = "Map/add_down.png";

void showIf(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Pads to at least two digits: 7 gives "07", 123 stays "123".
std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

// `dt` drives the online clock alone; the lives go by the current time, so an uneven tick does not
// shift them.
void SelectLevel::mapTick(float dt) {
    showVideoWhenAvailable();
    runOnlineClock(dt);
    if (const MapHooks& hooks = MapHooks::get(); hooks.gatesTick) hooks.gatesTick(*this);
    runLifeClock();
}

// clock_.coins holds the amount last shown, so the label is rewritten only on a change.
void SelectLevel::coinTick(float) {
    updateDecorations();
    const int coins = BubbleDataCenter::getInstance()->getGold();
    if (coins == clock_.coins) return;
    clock_.coins = coins;
    if (auto* label = dynamic_cast<eng::ui::TextBMFont*>(frame_.coinLabel))
        label->setString(std::to_string(coins));
}

void SelectLevel::showVideoWhenAvailable() {
    // Once shown it stays, so the platform is asked only while it is hidden.
    if (frame_.video && !frame_.video->isVisible() && AdPlayer::hasAwardRedeo())
        frame_.video->setVisible(true);
}

// Works in two phases: while item time is left it counts down and returns; after that it offers
// the waiting reward's dialog once.
void SelectLevel::runOnlineClock(float dt) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    MapFrameState& f = frame_;
    if (dc.getItemTime() > 0.f) {
        // May end just below zero, as 0.1 - 0.2 does. It is stored like that, and the next tick
        // takes the second phase.
        const float left = dc.getItemTime() - dt;
        dc.setItemTime(left);
        // The text is held at zero: 3725.4 s left reads 01:02:05, and -0.1 reads 00:00:00.
        const int s = std::max(int(left), 0);
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        setLabelText(f.onlineCountdown, text);
        showIf(f.onlineCountdown, true);
        showIf(f.onlineGlow, false);
        if (++clock_.onlineTicks >= kOnlineSaveTicks) {
            clock_.onlineTicks = 0;
            dc.setOnlineTime(left);
        }
        return;
    }
    showIf(f.onlineCountdown, false);
    const int reward = dc.GetRewardItem();
    // Has to come before the casts below, where -1 would turn into 255.
    if (reward == kOnlineRewardsDone || reward == kOnlineNeverSet) {
        showIf(f.onlineGlow, false);
        return;
    }
    const MapHooks& hooks = MapHooks::get();
    // While another window is open the pop-up waits, and the next tick tries again. A flag already
    // set means this reward has had its pop-up.
    if (dc.getOnLineFlag(uint8_t(reward)) || dc.getShow_Win() || !hooks.onlineReward) return;
    // The pop-up counts as shown only when there is a dialog to show.
    eng::RefPtr<eng::Node> dialog = hooks.onlineReward();
    if (!dialog) return;
    dc.setItemTime(0.f);
    // Without the flag the dialog could open again on a later tick.
    dc.setOnLineFlag(uint8_t(reward));
    addDialog(dialog, kOnlineRewardZ);
    showIf(f.onlineGlow, true);
}

// Brings the lives box up to date, either as full or with the time to the next life. "Full" and
// the clock digits take turns: each path shows one and hides the other.
void SelectLevel::runLifeClock() {
    MapFrameState& f = frame_;
    MapClockState& c = clock_;
    if (c.lives >= c.maxLives) {
        setLabelText(f.lifeNumber, std::to_string(c.lives));
        showLivesFull();
        c.lifeStamp = BubbleDataCenter::getCurrentTime();
        return;
    }
    for (eng::Node* n : {f.minutes, f.colon, f.seconds}) showIf(n, true);
    showIf(f.full, false);
    const Lives::Tick t =
        Lives::runClock(*BubbleDataCenter::getInstance(), c.lives, BubbleDataCenter::getCurrentTime());
    c.lives = t.lives;
    c.lifeStamp = t.stamp;
    // The count shows the lives this tick credited, not last tick's.
    setLabelText(f.lifeNumber, std::to_string(c.lives));
    if (c.lives >= c.maxLives) {
        // The last life came in this tick: "Full" at once, not a 10:00.
        showLivesFull();
        return;
    }
    // 605 seconds give "10:05". The labels below get the two halves separately, because the colon
    // is a node of its own.
    c.countdown = twoDigits(t.secondsToNext / 60) + ":" + twoDigits(t.secondsToNext % 60);
    setLabelText(f.minutes, twoDigits(t.secondsToNext / 60));
    setLabelText(f.seconds, twoDigits(t.secondsToNext % 60));
}

// Used both when the lives were full already and when a tick fills them, so the two cases look
// alike.
void SelectLevel::showLivesFull() {
    MapFrameState& f = frame_;
    clock_.countdown = "00:00";
    showIf(f.full, true);
    for (eng::Node* n : {f.minutes, f.colon, f.seconds}) showIf(n, false);
    // One picture for all three button states, so a touch does not change its look.
    if (f.addLife) f.addLife->loadTextures(kLivesFullPicture, kLivesFullPicture, kLivesFullPicture);
}

void SelectLevel::setCurrLife(int n) {
    clock_.lives = n;
    // Runs the clock at once, so the box does not wait for the next tick.
    runLifeClock();
}

// Lives above the maximum count as full too.
bool SelectLevel::isLifeFull() const { return clock_.lives >= clock_.maxLives; }
