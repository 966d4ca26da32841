// The built-in player's decision for one shot on a full wheel of 11 rows
// around its hub in four colours: the sweep of every direction with its
// landings, and the whole decision, which also turns the wheel for every
// landing to see what the turn sweeps out.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FullBoardScreen.h"
#include "src/play/board/BubbleNum.h"
#include "src/sim/player/AutoPlayer.h"
#include "src/sim/player/ShotPlanner.h"

namespace {

using benchsupport::FullBoardScreen;

constexpr int kRows = 11;
constexpr int kHubCol = 5;
constexpr int kHubRow = 5;

int kindAt(int col, int row) {
    if (col == kHubCol && row == kHubRow) return BubbleNum::WheelHub;
    return (col / 2 + row / 2 + (row % 3 == 0 ? 1 : 0)) % 4;
}

std::unique_ptr<FullBoardScreen> gScreen;

GameScene* openPlay(benchmark::State& state) {
    if (!gScreen)
        gScreen = std::make_unique<FullBoardScreen>("og-wheel-player", kRows, "2,25,4,1,1500,2600,3700,5,5",
                                                    kindAt);
    GameScene* play = gScreen->play();
    if (!play) state.SkipWithError("the play screen did not open");
    return play;
}

void BM_WheelDirectionSweep(benchmark::State& state) {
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
BENCHMARK(BM_WheelDirectionSweep)->Unit(benchmark::kMillisecond);

void BM_WheelShotDecision(benchmark::State& state) {
    GameScene* play = openPlay(state);
    if (!play) return;
    sim::AutoPlayer player;
    for (auto _ : state) {
        sim::AutoPlayer::Decision d = player.decide(*play);
        benchmark::DoNotOptimize(d.shot);
    }
    state.counters["bubbles"] = double(play->board().map.size());
}
BENCHMARK(BM_WheelShotDecision)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gScreen.reset();
    return 0;
}
