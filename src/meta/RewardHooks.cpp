/*
 * Plugs the reward dialogs, the day check and the level gates into the function slots of MapHooks,
 * BuyCoin and PlayOnlineClock. It has to run before the first map is built, because SelectLevel's
 * init calls the gatesBuilt and dailyCheck slots only if they are filled and otherwise goes on
 * without them.
 */
#include "src/meta/RewardHooks.h"

#include "engine/ui/Helper.h"
#include "src/common/PlayOnlineClock.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/BuyCoin.h"
#include "src/meta/DayCheck.h"
#include "src/meta/GateRules.h"
#include "src/meta/GetItem.h"
#include "src/meta/LevelReward.h"
#include "src/meta/LoginReward.h"
#include "src/meta/MapGates.h"
#include "src/meta/MapHooks.h"
#include "src/meta/OnlineLayer.h"
#include "src/meta/SelectLevel.h"

namespace {

void checkDay(SelectLevel& map) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Runs before the glow is set, so that the glow reflects the state this check leaves. It runs
    // even when the map has no layout root.
    DayCheck::run(dc, BubbleDataCenter::getCurrentTime());
    // The glow calls for today's claim.
    if (eng::Node* glow = map.getLayoutRoot()
                              ? eng::ui::Helper::seekNodeByName(map.getLayoutRoot(), "Image_level_Login")
                              : nullptr)
        glow->setVisible(!DayCheck::claimedToday(dc));
}

}  // namespace

void registerRewardHooks() {
    MapHooks& hooks = MapHooks::get();
    hooks.loginReward = [](int day) -> eng::RefPtr<eng::Node> { return LoginReward::createReward(day); };
    hooks.onlineReward = []() -> eng::RefPtr<eng::Node> { return onlineLayer::create(); };
    hooks.levelReward = []() -> eng::RefPtr<eng::Node> { return LevelReward::CreateReward(1); };
    hooks.dailyCheck = checkDay;
    hooks.gateClosed = [](int level) { return GateRules::isClosed(*BubbleDataCenter::getInstance(), level); };
    hooks.gatesBuilt = MapGates::built;
    hooks.gatesTick = MapGates::tick;
    // The map calls this slot shortly after it has opened, hence showByItself; MapGates::opened is
    // for a gate that opens while the map shows.
    hooks.gatesOpened = MapGates::showByItself;
    BuyCoin::setCoinPopUp(
        [](int kind, int amount) -> eng::RefPtr<eng::Node> { return GetItem::CreateProps(kind, amount); });
    // The same dialog as the map's, but marked as opened on the play screen. A failed create is
    // passed on as null.
    PlayOnlineClock::setDialogMaker([]() -> eng::RefPtr<eng::Node> {
        eng::RefPtr<onlineLayer> dialog = onlineLayer::create();
        if (dialog) dialog->setGame();
        return dialog;
    });
}
