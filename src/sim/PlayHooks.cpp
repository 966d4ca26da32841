#include "src/sim/PlayHooks.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/app/StartLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/Lives.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/scene/GameScene.h"
#include "src/sim/GoalCondition.h"
#include "src/sim/HarnessHooks.h"
#include "src/sim/PlaySnapshot.h"
#include "src/sim/SpecialsSnapshot.h"
#include "src/sim/player/AutoPlayer.h"

namespace sim {

namespace {

constexpr int kLastPotion = 3;
// The title preloads one skeletal file per frame; a few thousand frames is
// far beyond any content set the game ships.
constexpr int kPreloadFrameCap = 4000;
// The title loads its shared sprite sheets 0.1 s after it opens.
constexpr int kPreloadMinFrames = 5;

StartLayer* runningTitle() {
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    if (!scene) return nullptr;
    for (const eng::RefPtr<eng::Node>& child : scene->getChildren())
        if (auto* title = dynamic_cast<StartLayer*>(child.get())) return title;
    return nullptr;
}

// A level starts from the map, after the title has preloaded what play
// shows; frames run as the headless runner runs them until it has.
bool waitForTitle() {
    for (int frame = 0; frame < kPreloadFrameCap; ++frame) {
        StartLayer* title = runningTitle();
        if (!title) return true;
        if (frame >= kPreloadMinFrames && title->getLoadedCount() >= title->getEffectTotal()) return true;
        eng::WallClock::advance(eng::HeadlessRunner::kFrameDt);
        eng::Director::getInstance().stepFrame(eng::HeadlessRunner::kFrameDt);
    }
    return false;
}

// What the pre-level dialog's start button does before it opens the level:
// one life taken (starting the life clock), the current level and its file.
void takeLifeAndLoad(int level) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    Lives::spendOne(dc, BubbleDataCenter::getCurrentTime());
    dc.setCurrLevel(level);
    dc.Readm_propslist(level);
}

std::string startLevel(const HarnessOptions& options) {
    const int level = *options.startLevel;
    if (level > BubbleDataCenter::kMaxLevel)
        return "the last level is " + std::to_string(BubbleDataCenter::kMaxLevel);
    const int potion = options.potion.value_or(0);
    if (potion > kLastPotion) return "--potion is 0 (none), 1 (red), 2 (yellow) or 3 (blue)";
    const std::array<int, 3> boosters = options.boosters.value_or(std::array<int, 3>{});
    if (!waitForTitle()) return "the title did not finish preloading";
    takeLifeAndLoad(level);
    eng::RefPtr<eng::Scene> scene =
        GameScene::scene(level, potion, boosters[0] != 0, boosters[1] != 0, boosters[2] != 0);
    eng::Director::getInstance().replaceScene(scene.get());
    return {};
}

}  // namespace

void registerPlayHooks(HarnessHooks& hooks) {
    hooks.startLevel = startLevel;
    registerSpecialsConditions(hooks);
    hooks.conditions.add("input_enabled", [](const std::string&) {
        const GameScene* play = GameScene::running();
        return play && play->isInputEnabled();
    });
    hooks.conditions.add("shot_settled", [](const std::string&) {
        const GameScene* play = GameScene::running();
        return play && play->shotSettled();
    });
    hooks.conditions.add("won", [](const std::string&) {
        const GameScene* play = GameScene::running();
        return play && play->getChildByName(CGameWin::kName);
    });
    hooks.conditions.add("lost", [](const std::string&) {
        const GameScene* play = GameScene::running();
        return play && play->getChildByName(CGameOver::kName);
    });
    registerGoalCondition(hooks.conditions);
    hooks.autoplayFrame = autoPlayerFrame;
    hooks.snapshot.addSection(
        "play", [](SnapshotRegistry::Allocator& alloc) { return playSnapshot(GameScene::running(), alloc); });
}

}  // namespace sim
