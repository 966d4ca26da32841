/*
 * Opens the level map and runs it until it leaves the scene. init loads the layout, lets the gates
 * in, builds the level buttons around a focus level, scrolls there and starts the timers; a
 * delayed afterOpening then enables the back key and leads on to the gate dialog. Gates and the
 * day check come in through MapHooks, whose empty slots are skipped. onExit stops the timers and
 * hands the remaining online time back to BubbleDataCenter.
 */
#include "src/meta/SelectLevel.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/AudioManager.h"
#include "src/common/KeyTap.h"
#include "src/common/PBGameSet.h"
#include "src/common/RecieveFromAndroid.h"
#include "src/common/SceneFactory.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/MapHooks.h"
#include "src/meta/StoreNotice.h"

namespace {
constexpr int kReceiverZ = 9999;
// All four online rewards of the day are taken.
constexpr int kOnlineRewardsDone = 5;
// Counted from afterOpening, so it comes on top of kBackKeyDelay.
constexpr float kGateDialogDelay = 0.2f;
constexpr float kLightBlink = 0.5f;
}  // namespace

eng::RefPtr<eng::Scene> SelectLevel::scene() {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    // If create fails, the scene is still returned, just without a map layer.
    if (eng::RefPtr<SelectLevel> layer = create()) scene->addChild(layer);
    return scene;
}

eng::RefPtr<SelectLevel> SelectLevel::create() {
    eng::RefPtr<SelectLevel> layer(new SelectLevel());
    return layer->init() ? layer : nullptr;
}

bool SelectLevel::init() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    addChild(RecieveFromAndroid::create(), kReceiverZ);
    setName("SelectLevel");
    dc.setInPlayScene(false);
    AudioManager::GetInstance()->playMusicByID(kMusic);
    GameUtil::initRandSeed();

    // Comes before the hooks and the light, which need layoutRoot_: the day check, for one, looks
    // for its glow under it.
    loadLayout();
    setUpFrame();
    setUpBackgroundTiles();
    if (const MapHooks& hooks = MapHooks::get(); hooks.gatesBuilt) hooks.gatesBuilt(*this);
    groupDecorations();

    // A remembered level is used once and cleared: 12 focuses this map on level 12 and stores 0,
    // so the next map falls back to getLevelLock unless a new level was set meanwhile.
    int focus = dc.getLastLevel();
    if (focus != 0)
        dc.setLastLevel(0);
    else
        focus = dc.getLevelLock();
    buildLevelButtons(focus);
    scrollToLevel(focus);
    updateDecorations();

    startClocks();
    StoreNotice::showOnce(*this);
    listenForBackKey();
    // The desktop's Enter opens the level to play next.
    KeyTap::listen(*this, [this] { return getLevelButton(getUnlockedLevel()); });
    addDialog(PBGameSet::create(false), 0);
    if (const MapHooks& hooks = MapHooks::get(); hooks.dailyCheck) hooks.dailyCheck(*this);
    // One blink is 0.5 s out and 0.5 s in, so the light repeats every second.
    if (eng::Node* light = layoutRoot_ ? eng::ui::Helper::seekNodeByName(layoutRoot_, "Life_Light") : nullptr)
        light->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeOut::create(kLightBlink), eng::FadeIn::create(kLightBlink))));
    if (dc.GetRewardItem() == kOnlineRewardsDone && frame_.onlineButton)
        frame_.onlineButton->setVisible(false);

    runAction(eng::Sequence::create(eng::DelayTime::create(kBackKeyDelay),
                                    eng::CallFunc::create([this] { afterOpening(); })));
    mirrorAvatarTowardsLevel();
    return true;
}

void SelectLevel::loadLayout() {
    eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile);
    // init carries on without a layout, which is why it tests layoutRoot_ before searching under
    // it.
    if (!root) return;
    layoutRoot_ = root.get();
    addChild(root);
    // Null when the node is missing or is no scroll view.
    scroll_ =
        dynamic_cast<eng::ui::ScrollView*>(eng::ui::Helper::seekNodeByName(layoutRoot_, kScrollViewName));
    addVideoButton();
    adjustLayoutPostion(layoutRoot_);
}

void SelectLevel::startClocks() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    clock_.lifeStamp = dc.getLastLifeTime();
    runLifeClock();
    // onExit stops the timers by these names, so a name has to change in both places.
    schedule([this](float dt) { mapTick(dt); }, "map_tick", kMapTick);
    schedule([this](float dt) { coinTick(dt); }, "coin_tick", kCoinTick);
}

void SelectLevel::afterOpening() {
    backKeyEnabled_ = true;
    if (!isGateClosed(buttons_.unlocked)) updateMoveNv();
    // The delay is an action of this layer, so it does not outlive the map that the callback uses.
    runAction(eng::Sequence::create(eng::DelayTime::create(kGateDialogDelay), eng::CallFunc::create([this] {
                                        const MapHooks& hooks = MapHooks::get();
                                        if (hooks.gatesOpened) hooks.gatesOpened(*this);
                                    })));
}

void SelectLevel::listenForBackKey() {
    eng::RefPtr<eng::KeyListener> keys = eng::KeyListener::create();
    keys->onKeyReleased = [this](eng::KeyCode key) {
        if (key != eng::KeyCode::Back || !backKeyEnabled_) return;
        // Cleared at once, so that a second release before the scene changes does not open the
        // title again. Until afterOpening sets it, the key is ignored.
        backKeyEnabled_ = false;
        SceneFactory::open(SceneFactory::createTitleScene());
    };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(keys.get(), this);
}

void SelectLevel::onExit() {
    unschedule("map_tick");
    unschedule("coin_tick");
    unschedule("deferred_buttons");
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.setFlag();
    dc.setDailyReward();
    // Carries over what is left of the countdown: with 500 s to go, the online time becomes 500.
    dc.setOnlineTime(dc.getItemTime());
    eng::Layer::onExit();
}
