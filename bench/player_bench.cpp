// The built-in player's decision for one shot on a full classic board of
// 11 columns by 30 rows in four colours (target: well under 5 ms): the sweep
// of every direction a quarter degree apart with its landings alone, and the
// whole decision, which also scores every landing for the current and the
// next bubble.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/NullAudioEngine.h"
#include "engine/res/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/app/AudioManager.h"
#include "src/app/GameStart.h"
#include "src/app/GameUtil.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/play/board/GameScene.h"
#include "src/sim/player/AutoPlayer.h"
#include "src/sim/player/ShotPlanner.h"
#include "tests/support/GameShutdown.h"

namespace {

constexpr float kDt = 1.f / 40.f;
constexpr int kLevel = 2;  // keeps the colours of its file and has no tutorial
constexpr int kColumns = 11;
constexpr int kRows = 30;
constexpr int kOpeningLimit = 2000;

const std::filesystem::path kSourceDir = std::filesystem::path(__FILE__).parent_path().parent_path();

// Colours in short runs, so that many landings pop and some cut loose.
int kindAt(int col, int row) { return (col / 2 + row / 2 + (row % 3 == 0 ? 1 : 0)) % 4; }

void writeLevel(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "LevelData");
    std::ofstream out(dir / "LevelData" / "Level_002.csv");
    out << "Full board\n0,25,4,20,5700,9700,13800,0,0\nkind,column,row,overlay\n";
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns - row % 2; ++col)
            out << kindAt(col, row) << ',' << col << ',' << row << ",0\n";
}

class PlayScreen {
public:
    PlayScreen()
        : dir_(std::filesystem::temp_directory_path() / ("og-player-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        writeLevel(dir_ / "res");
        GameStore::open((dir_ / "store").string());
        eng::AudioEngine::install(std::make_unique<eng::NullAudioEngine>());
        eng::FileUtils::getInstance().setSearchPaths({(dir_ / "res").string(),
                                                      (kSourceDir / "tests/play/scene/data").string(),
                                                      (kSourceDir / "res").string(), OG_BUILD_RES_DIR});
        GameStart::appStart();
        GameUtil::setFixedSeed(7);
        AudioManager::GetInstance()->init();
        BubbleDataCenter::getInstance()->Readm_propslist(kLevel);
        eng::RefPtr<eng::Scene> scene = GameScene::scene(kLevel, 0, false, false, false);
        eng::Director::getInstance().runWithScene(scene.get());
        play_ = GameScene::running();
        for (int n = 0; play_ && !play_->isInputEnabled() && n < kOpeningLimit; ++n)
            eng::Director::getInstance().stepFrame(kDt);
    }
    ~PlayScreen() {
        ogtest::shutDownGame();
        std::filesystem::remove_all(dir_);
    }
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;

    GameScene* play() const { return play_ && play_->isInputEnabled() ? play_ : nullptr; }

private:
    std::filesystem::path dir_;
    GameScene* play_ = nullptr;
};

std::unique_ptr<PlayScreen> gScreen;

GameScene* openPlay(benchmark::State& state) {
    if (!gScreen) gScreen = std::make_unique<PlayScreen>();
    GameScene* play = gScreen->play();
    if (!play) state.SkipWithError("the play screen did not open");
    return play;
}

void BM_DirectionSweep(benchmark::State& state) {
    GameScene* play = openPlay(state);
    if (!play) return;
    size_t landings = 0;
    for (auto _ : state) {
        const sim::ShotPlanner planner(*play);
        landings = planner.landings().size();
        benchmark::DoNotOptimize(planner.landings().data());
    }
    state.counters["landings"] = double(landings);
}
BENCHMARK(BM_DirectionSweep)->Unit(benchmark::kMillisecond);

void BM_ShotDecision(benchmark::State& state) {
    GameScene* play = openPlay(state);
    if (!play) return;
    sim::AutoPlayer player;
    for (auto _ : state) {
        sim::AutoPlayer::Decision d = player.decide(*play);
        benchmark::DoNotOptimize(d.shot);
    }
    state.counters["bubbles"] = double(play->board().map.size());
}
BENCHMARK(BM_ShotDecision)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gScreen.reset();
    return 0;
}
