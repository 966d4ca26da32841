/*
 * Keeps the gate markers on the level map in step with the gates' stored state and opens the
 * dialog for a closed gate. GateRules decides which gates are due, which one matters at the
 * unlocked level and how each marker looks; the code here applies the answers to the map's
 * widgets. built runs once the map's layout exists, tick then looks for gates whose time has come,
 * and both taps and the automatic opening end in showGuanZi. Gates are numbered from 1, but
 * showGuanZi takes an index from 0.
 */
#include "src/meta/MapGates.h"

#include <cstdio>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "src/common/ButtonClick.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/AndroidLockLevel.h"
#include "src/meta/GateRules.h"
#include "src/meta/RewardWidgets.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr const char* kJar = "guanzi";
constexpr const char* kJarFiles[] = {"Particle/Level_guanzi/guanzi0.png",
                                     "Particle/Level_guanzi/guanzi0.plist",
                                     "Particle/Level_guanzi/guanzi.ExportJson"};
constexpr const char* kJarName = "MapGates_jar";
constexpr int kJarZ = 3;
// The two ways into showGuanZi. The first is held back once the gate's show flag is set; the
// second, used for taps, ignores that flag.
constexpr int kShowByItself = 1;
constexpr int kWhileClosed = 2;

std::string markerName(int gate) {
    char name[32];
    std::snprintf(name, sizeof name, "Button_difficulty%d", gate);
    return name;
}

eng::ui::Button* markerOf(SelectLevel& map, int gate) {
    // Null when the layout has no such node or it is not a button; callers skip the gate then.
    return dynamic_cast<eng::ui::Button*>(RewardWidgets::find(map.getLayoutRoot(), markerName(gate)));
}

void addJarAt(SelectLevel& map, eng::Node& marker) {
    eng::ui::ScrollView* scroll = map.getScrollView();
    if (!scroll) return;
    // The marker is made transparent, not invisible, and the jar stands at its position.
    // showMarkers puts the opacity back to 255 before it applies new looks.
    marker.setOpacity(0);
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(kJarFiles[0], kJarFiles[1], kJarFiles[2]);
    eng::RefPtr<eng::Armature> jar = eng::Armature::create(kJar);
    if (!jar) return;
    jar->getAnimation()->play("Animation1");
    jar->setPosition(marker.getPosition());
    jar->setName(kJarName);
    scroll->addChild(jar, kJarZ);
}

}  // namespace

void MapGates::built(SelectLevel& map) {
    // Gates that are due open before the markers are drawn, so the first drawing already has the
    // new lock flags.
    GateRules::openWhenDue(*BubbleDataCenter::getInstance(), BubbleDataCenter::getCurrentTime());
    wireMarkers(map);
    showMarkers(map);
}

void MapGates::wireMarkers(SelectLevel& map) {
    // The listeners hold a plain pointer to the map, so the map must outlive its markers; they are
    // nodes of its own layout.
    SelectLevel* at = &map;
    for (int gate = 1; gate <= GateRules::kGates; ++gate) {
        eng::ui::Button* marker = markerOf(map, gate);
        if (!marker) continue;
        marker->setTag(kMarkerTagBase + gate);
        marker->addTouchEventListener([at, gate](eng::ui::Widget*, eng::ui::TouchEventType t) {
            if (ButtonClick::acts(t)) showGuanZi(*at, gate - 1, kWhileClosed);
        });
    }
}

void MapGates::showMarkers(SelectLevel& map) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const GateRules::Markers looks =
        GateRules::markers(dc.getLevelLock(), [&dc](int gate) { return dc.getLockFlag(uint8_t(gate)); });
    // Shown again over the looks of an earlier call, as a new map would show them.
    if (eng::ui::ScrollView* scroll = map.getScrollView())
        if (eng::Node* jar = scroll->getInnerContainer()->getChildByName(kJarName)) jar->removeFromParent();
    for (int gate = 1; gate <= GateRules::kGates; ++gate) {
        eng::ui::Button* marker = markerOf(map, gate);
        if (!marker) continue;
        // Each marker is first put back to visible and opaque, which undoes a Hidden or Jar look
        // from an earlier call. That is why Plain and Unchanged need no work below.
        marker->setVisible(true);
        marker->setOpacity(255);
        switch (looks[size_t(gate - 1)]) {
            case GateRules::Marker::Hidden:
                marker->setVisible(false);
                break;
            case GateRules::Marker::Jar:
                addJarAt(map, *marker);
                break;
            case GateRules::Marker::Plain:
            case GateRules::Marker::Unchanged:
                break;
        }
    }
}

void MapGates::opened(SelectLevel& map) {
    // Called after a gate's lock state has changed: the markers are redrawn from the flags, then
    // the map updates its buttons.
    showMarkers(map);
    map.updateButton();
}

void MapGates::tick(SelectLevel& map) {
    // The map is redrawn only when openWhenDue reports a change, so an ordinary tick costs one
    // check.
    if (GateRules::openWhenDue(*BubbleDataCenter::getInstance(), BubbleDataCenter::getCurrentTime()))
        opened(map);
}

void MapGates::showByItself(SelectLevel& map) {
    const int gate = GateRules::gateOfTheMoment(BubbleDataCenter::getInstance()->getLevelLock());
    // Gate 0 means that no gate belongs to the unlocked level. Gate 1 is passed on as index 0.
    if (gate != 0) showGuanZi(map, gate - 1, kShowByItself);
}

void MapGates::showGuanZi(SelectLevel& map, int index, int mode) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int gate = index + 1;
    // A tap on a gate other than the one for the unlocked level, or on one whose lock flag is set,
    // does nothing.
    if (gate != GateRules::gateOfTheMoment(dc.getLevelLock()) || dc.getLockFlag(uint8_t(gate))) return;
    if (mode == kShowByItself && dc.getLockShowFlag(uint8_t(gate))) return;
    // The dialog is looked up by name among the map's children, so a second tap cannot stack
    // another on top.
    if (map.getChildByName("AndroidLockLevel")) return;
    if (eng::RefPtr<AndroidLockLevel> dialog = AndroidLockLevel::CreateJar(gate))
        map.addChild(dialog, kDialogZ);
    // A tap does not set the show flag, so opening the dialog by hand does not use up its one
    // automatic showing.
    if (mode == kShowByItself) dc.setLockShowFlag(uint8_t(gate));
}
