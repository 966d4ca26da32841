// Construction of the play screen: the hand-over, the owned objects in their
// order, the listeners and the building steps that end in the opening.
#include "src/play/scene/GameScene.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "src/common/GameUtil.h"
#include "src/common/PBGameSet.h"
#include "src/common/RecieveFromAndroid.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/items/StartBoosters.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/scene/KeyboardAim.h"
#include "src/play/scene/PlayEntry.h"
#include "src/play/tutorial/GuidePending.h"

namespace {

constexpr int kReceiverZ = 9999;
constexpr int kFirstBoosterItem = 11;  // analytics items of the three start boosters
constexpr int kSettingsZ = 20;
constexpr int kHaloZ = 4;
constexpr const char* kMaskPicture = "720_1040.png";
constexpr const char* kHaloParticles = "Shoot_x_0.plist";
constexpr float kMaskScale = 5.f;
// The dimming masks: (opacity, z).
constexpr std::array<std::pair<uint8_t, int>, 2> kMasks{{{65, 0}, {165, 4}}};
// The shot collision distance is 1.45 bubble radii.
constexpr float kCollisionFactor = 1.45f;

}  // namespace

// The hand-over must be written before create(), because the constructor reads it back from
// BubbleDataCenter rather than taking parameters. If create() returns null, the caller still gets
// a scene, but with no play layer in it.
eng::RefPtr<eng::Scene> GameScene::scene(int level, int startItem, bool boost1, bool boost2, bool boost3) {
    BubbleDataCenter* dc = BubbleDataCenter::getInstance();
    dc->playLevel = level;
    dc->startItem = startItem;
    dc->startBoost1 = boost1;
    dc->startBoost2 = boost2;
    dc->startBoost3 = boost3;
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    if (eng::RefPtr<GameScene> layer = create()) scene->addChild(layer, 0, kSceneTag);
    return scene;
}

eng::RefPtr<eng::Scene> playScene(int level, int startItem, bool boost1, bool boost2, bool boost3) {
    return GameScene::scene(level, startItem, boost1, boost2, boost3);
}

// Two stages: the constructor copies the hand-over and makes the long-lived parts, then
// GameLayerInit builds the level on top of them.
eng::RefPtr<GameScene> GameScene::create() {
    eng::RefPtr<GameScene> layer(new GameScene());
    return layer->GameLayerInit() ? layer : nullptr;
}

GameScene* GameScene::running() {
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    if (!scene) return nullptr;
    // Only direct children of the running scene are searched, so a play screen whose scene is not
    // running yet is not found.
    for (const eng::RefPtr<eng::Node>& child : scene->getChildren())
        if (auto* play = dynamic_cast<GameScene*>(child.get())) return play;
    return nullptr;
}

GameScene::GameScene() {
    eng::Size visible = eng::Director::getInstance().getVisibleSize();
    W_ = visible.width;
    H_ = visible.height;
    // W_ and H_ must be set by now: setDefaults derives the collision distance from the width, and
    // createOwnedObjects sizes and places parts with both.
    setDefaults();
    createOwnedObjects();
    BubbleDataCenter::getInstance()->setInPlayScene(true);
}

// Defined here rather than in the header, where ModeRules and KeyboardAim are only declared; their
// unique_ptr members need the complete types to be destroyed.
GameScene::~GameScene() = default;

void GameScene::setDefaults() {
    BubbleDataCenter* dc = BubbleDataCenter::getInstance();
    start_.level = dc->playLevel;
    // One number selects the potion, so at most one of these three flags is set: 2 turns on
    // sparkRain alone, and 0 leaves all three off.
    start_.extendedPreview = dc->startItem == 1;
    start_.sparkRain = dc->startItem == 2;
    start_.aimAssist = dc->startItem == 3;
    start_.boosts = {dc->startBoost1, dc->startBoost2, dc->startBoost3};
    if (dc->startItem > 0) Report_Item(dc->startItem);
    // The boosters are independent of each other, so several may be reported; the third one goes
    // out as 11 + 2 = 13.
    for (size_t i = 0; i < start_.boosts.size(); ++i)
        if (start_.boosts[i]) Report_Item(kFirstBoosterItem + int(i));
    // A bubble's radius is W/22. At a width of 720 that is about 32.7, giving a distance of about
    // 47.5 between centres. This is less than the full diameter of 65.5, so a shot overlaps a
    // bubble a little before it counts as a hit and can slip through tight gaps.
    start_.collisionDistance = W_ / 22.f * kCollisionFactor;
    scroll_.slowFirstScroll = start_.sparkRain;
    start_.tutorial = tutorial::guidePendingAtStart(start_.level);
    GameUtil::initRandSeed();
}

void GameScene::createOwnedObjects() {
    init_line_node();
    parts_.receiver = RecieveFromAndroid::create();
    if (parts_.receiver) addChild(parts_.receiver, kReceiverZ);
    parts_.physics = GameBox2dNode::create(*this, {W_, H_});
    if (parts_.physics) addChild(parts_.physics);
    init_bat_control();
    createSpecials();

    parts_.settings = PBGameSet::create(true);
    if (parts_.settings) addChild(parts_.settings, kSettingsZ);
    // Has to follow the addChild above, because setSettingsTouch finds the dialog by name among
    // the children.
    setSettingsTouch(false);

    // The index in parts_.masks follows kMasks: 0 is the lighter mask at z 0, 1 the darker one at
    // z 4. Both are created hidden with their opacity already set.
    for (size_t i = 0; i < kMasks.size(); ++i) {
        eng::RefPtr<eng::Sprite> mask = eng::Sprite::create(kMaskPicture);
        mask->setColor(eng::Color3B::black());
        mask->setScale(kMaskScale);
        mask->setPosition(W_ / 2.f, H_ / 2.f);
        mask->setOpacity(kMasks[i].first);
        mask->setVisible(false);
        addChild(mask, kMasks[i].second);
        parts_.masks[i] = mask;
    }
}

bool GameScene::GameLayerInit() {
    setName("GameScene");
    scheduleUpdate();
    createHalo();
    listenForInput();

    // Comes before the building steps because it fills the level record and creates the mode
    // rules. Queries such as isWheel(), colourCount() and modeRules() depend on these.
    init_data(start_.level);
    BubbleDataCenter* dc = BubbleDataCenter::getInstance();
    dc->setCurrLevel(start_.level);
    dc->setLastLevel(start_.level);
    dc->addLimitPackge();

    init_Witch_cat();
    init_Bubble();
    init_ui();
    init_Item_ui();
    // The physics node may be null if its creation failed; the rest of the screen is still built.
    // Its world is set up before init_pat.
    if (parts_.physics) {
        parts_.physics->init_world();
        parts_.physics->init_pat(this);
    }
    init_start_boosters();
    check_target();

    // The opening starts only after the board, HUD, items and boosters have been set up.
    openingScroll();
    update_shoot_color(true);
    return true;
}

void GameScene::createHalo() {
    parts_.halo = eng::Node::create();
    // Both systems load the same particle file; their different names let each be looked up
    // separately.
    for (const char* name : {"fasheqi_lizi", "fasheqi_lizi1"}) {
        eng::RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(kHaloParticles);
        particles->setName(name);
        parts_.halo->addChild(particles);
    }
    // The halo sits at the launcher's height: on a 720 by 1280 screen this is (360, 420).
    parts_.halo->setPosition(W_ / 2.f, kLauncherYFactor * H_);
    parts_.halo->setVisible(false);
    addChild(parts_.halo, kHaloZ);
}

void GameScene::listenForInput() {
    parts_.touch = eng::TouchListener::create();
    parts_.touch->setSwallowTouches(true);
    parts_.touch->onTouchBegan = [this](eng::Touch& t) { return onTouchBegan(t); };
    parts_.touch->onTouchMoved = [this](eng::Touch& t) { onTouchMoved(t); };
    parts_.touch->onTouchEnded = [this](eng::Touch& t) { onTouchEnded(t); };
    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    events.addListenerWithSceneGraphPriority(parts_.touch.get(), this);
    // Created before the key listener is registered, since the key handlers aim, fire and swap
    // through it.
    keyboardAim_ = std::make_unique<KeyboardAim>(*this);
    parts_.keys = eng::KeyListener::create();
    parts_.keys->onKeyPressed = [this](eng::KeyCode key) { onKeyPressed(key); };
    parts_.keys->onKeyReleased = [this](eng::KeyCode key) { onKeyReleased(key); };
    events.addListenerWithSceneGraphPriority(parts_.keys.get(), this);
}

void GameScene::setSettingsTouch(bool on) {
    // The dialog is looked up on each call, so nothing happens when there is no settings child.
    if (auto* settings = dynamic_cast<PBGameSet*>(getChildByName(PBGameSet::kName)))
        settings->setCannotouch(on);
}

void GameScene::init_data(int level) {
    board_.record = CCCalculate::GetGameData(level);
    // The record must be loaded first, since its mode selects the rules. They receive this screen
    // as their host and ask it for the goal, the board and the effects.
    modeRules_ = ModeRules::forMode(board_.record.mode, *this);
}
