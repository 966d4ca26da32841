/*
 * Runs the stored item time down by dt and, once it is used up, adds the dialog for the current
 * reward to the screen. The maker and the call counter sit in one static state, so the count
 * carries on from one screen to the next.
 */
#include "src/common/PlayOnlineClock.h"

#include "src/data/BubbleDataCenter.h"

namespace {

constexpr int kFirstReward = 1;
constexpr int kLastReward = 4;

struct ClockState {
    PlayOnlineClock::Maker maker;
    int calls = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

void PlayOnlineClock::setDialogMaker(Maker maker) { state().maker = std::move(maker); }

void PlayOnlineClock::tick(eng::Node& screen, float dt, bool quiet) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    ClockState& s = state();
    if (dc.getItemTime() > 0.f) {
        dc.setItemTime(dc.getItemTime() - dt);
        if (++s.calls >= kSaveCalls) {
            s.calls = 0;
            dc.setOnlineTime(dc.getItemTime());
        }
        // The call that reaches zero also ends here, so the dialog opens on the next call at the
        // earliest.
        return;
    }
    const int reward = dc.GetRewardItem();
    if (reward < kFirstReward || reward > kLastReward || !quiet || !s.maker) return;
    if (dc.getOnLineFlag(uint8_t(reward)) || dc.getShow_Win()) return;
    eng::RefPtr<eng::Node> dialog = s.maker();
    if (!dialog) return;
    dc.setItemTime(0.f);
    dc.setOnLineFlag(uint8_t(reward));
    screen.addChild(dialog, kDialogZ);
}
