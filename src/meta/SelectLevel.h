// The level map, alone in its scene as the layer "SelectLevel": a vertical
// scroll view over the world picture with one button per reached level, the
// avatar on the current level, decorations around the visible page, and a
// frame of controls (lives, coins, rewards, magic school, shops). It runs
// the clocks that keep going between levels: lives, the online reward and
// (through MapHooks) the level gates. The back key, enabled 0.1 s after the
// map is built, returns to the title.
//
// One class, split by concern; each file holds its methods and each concern
// keeps its state in its own small struct below:
//   SelectLevel.cpp       construction order, back key, leaving the scene
//   map_buttons.cpp       level buttons: immediate range, deferred building
//   map_avatar.cpp        the avatar, its walk and the reveal step
//   map_decorations.cpp   decorations created and removed by page
//   map_frame.cpp         lives and coins boxes, glows, the video button
//   map_side_buttons.cpp  side buttons, their press animations and dialogs
//   map_ticks.cpp         the 0.2 s map tick and the 0.02 s coin tick
//   map_coins.cpp         the coin flight and the heart effect
//   map_dialogs.cpp       opening the pre-level dialog and the shops
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "src/common/GameUtil.h"
#include "src/data/CsvTable.h"
#include "src/meta/LivesHost.h"

namespace eng {
class Armature;
}

// The level buttons. Entry i is level i + 1; entries 0..U-1 for the
// unlocked level U plus entry U, which repeats entry U - 1. Entries not yet
// built hold the placeholder, which is never shown.
struct MapButtonsState {
    int unlocked = 1;
    int revealed = 1;
    // The map table, one row per level.
    CsvTable rows;
    std::vector<eng::ui::Button*> list;
    eng::RefPtr<eng::ui::Button> placeholder;
    // The immediately built range [first, last).
    int first = 0;
    int last = 0;
    // Next deferred indices: downward (-1 = done) and upward (> U - 2 = done).
    int nextDown = -1;
    int nextUp = 0;
};

// Decorations: env.csv rows grouped by page, and those alive on the map.
struct MapDecorationsState {
    static constexpr int kGroups = 7;
    std::vector<CsvRow> groups[kGroups];
    int page = -1;
    // (tag, group) of every live decoration.
    std::vector<std::pair<int, int>> live;
};

// The avatar "xiaomaonv" (tag 10090 in the scroll view).
struct MapAvatarState {
    eng::Armature* avatar = nullptr;
};

// The widgets of the frame around the map, looked up once.
struct MapFrameState {
    eng::Node* topPanel = nullptr;
    eng::Node* lifeNumber = nullptr;
    eng::Node* full = nullptr;
    eng::Node* minutes = nullptr;
    eng::Node* colon = nullptr;
    eng::Node* seconds = nullptr;
    eng::ui::Button* addLife = nullptr;
    eng::Node* coinIcon = nullptr;
    eng::Node* coinLabel = nullptr;
    eng::Node* onlineCountdown = nullptr;
    eng::Node* loginGlow = nullptr;
    eng::Node* onlineGlow = nullptr;
    eng::Node* levelRewardGlow = nullptr;
    eng::Node* onlineButton = nullptr;
    eng::ui::Button* video = nullptr;
};

// What the map ticks keep: displayed counts and the clocks' working copies.
struct MapClockState {
    int lives = 0;
    int maxLives = 10;
    int coins = 0;
    // The life countdown's working stamp (wall-clock seconds).
    int64_t lifeStamp = 0;
    // The countdown to the next life as shown ("00:00" while full).
    std::string countdown = "00:00";
    // Map ticks since the online countdown was last saved.
    int onlineTicks = 0;
};

// The coin flight: where the coins start and how many are still to go.
struct MapCoinFlightState {
    static constexpr int kCoins = 5;
    eng::Vec2 from;
    int toFly = 0;
};

class SelectLevel : public eng::Layer, public LivesHost {
public:
    static constexpr const char* kLayoutFile = "Map/MapLevel_1.json";
    static constexpr const char* kScrollViewName = "ScrollView_Select";
    static constexpr const char* kNumberFont = "Map/showMapLevel.fnt";
    static constexpr float kBackKeyDelay = 0.1f;
    static constexpr float kMapTick = 0.2f;
    static constexpr float kCoinTick = 0.02f;
    // Level button i has tag i + kButtonTagBase (level 1: 11).
    static constexpr int kButtonTagBase = 11;
    static constexpr int kAvatarTag = 10090;
    static constexpr int kMusic = 3;
    // Nominal button size, in points.
    static constexpr float kButtonWidth = 67.f;
    static constexpr float kButtonHeight = 58.f;

    // A new scene holding one new map layer.
    static eng::RefPtr<eng::Scene> scene();
    static eng::RefPtr<SelectLevel> create();

    static void adjustLayoutPostion(eng::Node* node) { GameUtil::adjustLayoutPostion(node); }

    // ---- what other screens and dialogs call ----
    // Opens the pre-level dialog for `level` when the map allows it.
    void Show_StartLevelByLevel(int level);
    // The same for BubbleDataCenter's current level.
    void showBaoLevel();
    // A gate opened: walk the avatar to the unlocked level and reveal it.
    void updateButton();
    // The coin shop over the map.
    void showWindowBuyGold() override;
    void setCurrLife(int n) override;
    void Show_heart_fly() override;
    // Five coins fly from the centre (or the shop) to the coin icon.
    void Show_GoldFly(int amount);
    // Hides the glow on the login button.
    void setHieLogin();
    // The avatar walk, then the reveal step.
    void updateMoveNv();
    void showButton();

    // ---- views for dialogs, the harness and tests ----
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    // Null when the layout file is missing.
    eng::Node* getLayoutRoot() const { return layoutRoot_; }
    eng::ui::ScrollView* getScrollView() const { return scroll_; }
    int getUnlockedLevel() const { return buttons_.unlocked; }
    int getRevealedLevel() const { return buttons_.revealed; }
    // The built button of `level` (1..U), or null while it is not built yet.
    eng::ui::Button* getLevelButton(int level) const;
    int getBuiltButtonCount() const;
    eng::Armature* getAvatar() const { return avatar_.avatar; }
    const MapDecorationsState& decorations() const { return decorations_; }
    // The displayed lives, and whether the lives box shows "Full".
    int getCurrLife() const { return clock_.lives; }
    bool isLifeFull() const;
    // The life countdown as the lives box shows it, "mm:ss".
    const std::string& getLifeCountdown() const { return clock_.countdown; }
    int getShownCoins() const { return clock_.coins; }
    int getCoinsToFly() const { return coinFlight_.toFly; }

    void onExit() override;

protected:
    SelectLevel() = default;

private:
    bool init();
    void loadLayout();
    void listenForBackKey();
    void startClocks();
    void afterOpening();

    // map_buttons.cpp
    void buildLevelButtons(int focus);
    void buildButton(int index);
    void buildDeferredButtons();
    std::string buttonPicture(int level) const;
    void addButtonIcon(eng::ui::Button* button, int level) const;
    void addButtonLabels(eng::ui::Button* button, int level);
    void scrollToLevel(int level);
    void touchLevelButton(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    bool isGateClosed(int level) const;

    // map_avatar.cpp
    void placeAvatar();
    void addAvatarAt(eng::Vec2 at);
    void addLevelOpenEffect(eng::ui::Button* button);
    void walkAvatarToGate(int level);
    void mirrorAvatarTowardsLevel();
    eng::Vec2 avatarSpot(eng::ui::Button* button) const;

    // map_decorations.cpp
    void groupDecorations();
    void updateDecorations();
    void addDecoration(const CsvRow& row, int indexInGroup, int group);

    // map_frame.cpp
    void setUpFrame();
    void setUpSideButtons();
    void moveSideButtonsUp();
    void setUpBackgroundTiles();
    void addVideoButton();
    void spinGlow(eng::Node* glow);

    // map_side_buttons.cpp
    void wireSideButton(const char* name);
    void touchSideButton(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void sideButtonAction(const std::string& name);
    void touchAddLife(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void touchAddGold(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void touchVideo(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    // map_ticks.cpp
    void mapTick(float dt);
    void coinTick(float dt);
    void showVideoWhenAvailable();
    void runOnlineClock(float dt);
    void runLifeClock();
    void showLivesFull();

    // map_coins.cpp
    void flyOneCoin();
    eng::Vec2 coinFlightStart() const;

    // map_dialogs.cpp
    void addDialog(const eng::RefPtr<eng::Node>& dialog, int z);
    bool canStartLevel(int level) const;

    eng::Node* layoutRoot_ = nullptr;
    eng::ui::ScrollView* scroll_ = nullptr;
    bool backKeyEnabled_ = false;
    MapButtonsState buttons_;
    MapDecorationsState decorations_;
    MapAvatarState avatar_;
    MapFrameState frame_;
    MapClockState clock_;
    MapCoinFlightState coinFlight_;
};
