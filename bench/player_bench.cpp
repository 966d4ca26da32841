// The built-in player's decision for one shot on a full classic board of
// 11 columns by 30 rows in four colours (target: well under 5 ms): the sweep
// of every direction a quarter degree apart with its landings alone, and the
// whole decision, which also scores every landing for the current and the
// next bubble.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FullBoardScreen.h"
#include "src/sim/player/AutoPlayer.h"
#include "src/sim/player/ShotPlanner.h"

namespace {

using benchsupport::FullBoardScreen;

constexpr int kRows = 30;

// Colours in short runs, so that many landings pop and some cut loose.
int kindAt(int col, int row) { return (col / 2 + row / 2 + (row % 3 == 0 ? 1 : 0)) % 4; }

std::unique_ptr<FullBoardScreen> gScreen;

GameScene* openPlay(benchmark::State& state) {
    if (!gScreen)
        gScreen =
            std::make_unique<FullBoardScreen>("og-player", kRows, "0,25,4,20,5700,9700,13800,0,0", kindAt);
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
