/*
 * Starts the game and passes the platform's life-cycle events on. Launching registers the makers
 * and callbacks by which layers reach each other, makes a view if there is none, puts the resource
 * folders in front, counts the launch and runs the title scene. Background and foreground pause
 * and resume the director's loop, while focus changes touch only a running play screen and the
 * sound.
 */
#include "src/app/GameApplication.h"

#include <algorithm>

#include "engine/app/View.h"
#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/app/CAboutLayer.h"
#include "src/app/ExitGame.h"
#include "src/app/GameStart.h"
#include "src/app/NativeEntries.h"
#include "src/app/StartLayer.h"
#include "src/common/AudioManager.h"
#include "src/common/DialogFactory.h"
#include "src/common/GameUtil.h"
#include "src/common/PauseLayer.h"
#include "src/common/SceneFactory.h"
#include "src/data/UserDataCenter.h"
#include "src/meta/BuyCoin.h"
#include "src/meta/BuyItem.h"
#include "src/meta/RewardHooks.h"
#include "src/meta/SelectLevel.h"
#include "src/meta/school/SchoolHooks.h"
#include "src/play/scene/GameScene.h"

GameApplication::~GameApplication() {
    // Pairs with appStart(): if launching never got that far, there is nothing to end.
    if (launched_) GameStart::appEnd();
}

bool GameApplication::applicationDidFinishLaunching() {
    // Comes before the first scene, so that the openers find their makers registered.
    connectLayers();
    setUpView();
    eng::Director& director = eng::Director::getInstance();
    director.setDesignResolution({720.f, 1280.f});
    putResourcesFirst();
    GameStart::appStart();
    launched_ = true;
    countLaunch();
    GameUtil::initRandSeed();
    eng::log::debug("path-->%s", eng::FileUtils::getInstance().writablePath().c_str());
    director.runWithScene(StartLayer::scene().get());
    return true;
}

void GameApplication::setUpView() const {
    // A phone brings its own view (and frame rate); desktop runs make one.
    if (eng::View::current()) return;
    eng::View& view = eng::View::create("Orbglimmers");
    view.setFrameZoomFactor(eng::View::kDefaultZoom);
    view.setIconFile("icons/64/orbglimmers.png");
    view.setDisplayStats(settings_.showStats);
    // 25 ms a frame, or 40 frames a second; set only when the view is made here.
    eng::Director::getInstance().setAnimationInterval(1.0 / 40.0);
    view.setFrameSize({720.f, 1280.f});
}

// Puts settings_.resourceDirs ahead of the paths already set, without repeating a folder. Paths a,
// b with resource folders b, c end as b, c, a.
void GameApplication::putResourcesFirst() const {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    // A copy, since the next call replaces the list.
    const std::vector<std::string> before = files.searchPaths();
    // Set first so the folders are compared in the form FileUtils keeps.
    files.setSearchPaths(settings_.resourceDirs);
    std::vector<std::string> paths = files.searchPaths();
    for (const std::string& p : before)
        if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
    files.setSearchPaths(paths);
}

void GameApplication::connectLayers() {
    registerNativeEntries();
    registerRewardHooks();
    DialogFactory::setExitDialog([]() -> eng::RefPtr<eng::Node> { return ExitGame::create(); });
    DialogFactory::setAboutDialog([]() -> eng::RefPtr<eng::Node> { return CAboutLayer::create(); });
    DialogFactory::setCoinShop([]() -> eng::RefPtr<eng::Node> { return BuyCoin::createBuy(false); });
    DialogFactory::setItemShop([](int kind, ItemShopHost& host) -> eng::RefPtr<eng::Node> {
        return BuyItem::createBuy(kind, host);
    });
    school::registerSchoolDialogs();
    // The play screen may not know the map; it reaches it and the pause
    // dialog reaches its give-up through these.
    SceneFactory::setMapScene([] { return SelectLevel::scene(); });
    SceneFactory::setTitleScene([] { return StartLayer::scene(); });
    // For a screen that is not a GameScene the give-up does nothing.
    PauseLayer::setGiveUp([](eng::Node& screen) {
        if (auto* play = dynamic_cast<GameScene*>(&screen)) play->show_gameover();
    });
}

void GameApplication::countLaunch() {
    UserDataCenter::setInGame(true);
    UserDataCenter::setCanShowPingJia(true);
    int count = UserDataCenter::getGameCount() + 1;
    // Once the stored count is at the cap, adding 1 passes it and it is set back, so it stays
    // there.
    if (count >= kGameCountCap) count = kGameCountCap;
    UserDataCenter::setGameCount(count);
}

void GameApplication::applicationDidEnterBackground() { eng::Director::getInstance().pauseLoop(); }

void GameApplication::applicationWillEnterForeground() { eng::Director::getInstance().resumeLoop(); }

void GameApplication::applicationDidLoseFocus() {
    GameScene* play = GameScene::running();
    // Outside play, losing focus pauses nothing and the sound goes on.
    if (!play) return;
    play->pauseFromDesktop();
    AudioManager::GetInstance()->pauseAll();
}

// Only the sound is resumed; the play screen's pause is not lifted here.
void GameApplication::applicationDidGainFocus() { AudioManager::GetInstance()->resumeAll(); }
