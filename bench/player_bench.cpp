// The built-in player's decision for one shot on two full boards in four
// colours: a classic board of 11 columns by 30 rows (target: well under
// 5 ms) and a wheel of 11 rows around its hub, where every landing also turns
// the wheel to see what the turn sweeps out. For each, the sweep of every
// direction a quarter degree apart with its landings alone, and the whole
// decision, which also scores every landing for the current and the next
// bubble.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FullBoardScreen.h"
#include "src/play/board/BubbleNum.h"
#include "src/sim/player/AutoPlayer.h"
#include "src/sim/player/ShotPlanner.h"

namespace {

using benchsupport::FullBoardScreen;

constexpr int kHubCol = 5;
constexpr int kHubRow = 5;

// Colours in short runs, so that many landings pop and some cut loose.
int colourAt(int col, int row) { return (col / 2 + row / 2 + (row % 3 == 0 ? 1 : 0)) % 4; }

int wheelKindAt(int col, int row) {
    return col == kHubCol && row == kHubRow ? BubbleNum::WheelHub : colourAt(col, row);
}

struct Board {
    const char* folder;
    int rows;
    const char* header;  // the level file's first line
    int (*kindAt)(int col, int row);
    std::unique_ptr<FullBoardScreen> screen;
};

Board gClassic{"og-player", 30, "0,25,4,20,5700,9700,13800,0,0", colourAt, nullptr};
Board gWheel{"og-wheel-player", 11, "2,25,4,1,1500,2600,3700,5,5", wheelKindAt, nullptr};

// One screen is open at a time: opening the other closes this one.
GameScene* openPlay(benchmark::State& state, Board& board) {
    for (Board* other : {&gClassic, &gWheel})
        if (other != &board) other->screen.reset();
    if (!board.screen)
        board.screen =
            std::make_unique<FullBoardScreen>(board.folder, board.rows, board.header, board.kindAt);
    GameScene* play = board.screen->play();
    if (!play) state.SkipWithError("the play screen did not open");
    return play;
}

void BM_DirectionSweep(benchmark::State& state, Board* board) {
    GameScene* play = openPlay(state, *board);
    if (!play) return;
    size_t landings = 0;
    for (auto _ : state) {
        const sim::ShotPlanner planner(*play);
        landings = planner.landings().size();
        benchmark::DoNotOptimize(planner.landings().data());
    }
    state.counters["landings"] = double(landings);
}
BENCHMARK_CAPTURE(BM_DirectionSweep, classic, &gClassic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DirectionSweep, wheel, &gWheel)->Unit(benchmark::kMillisecond);

void BM_ShotDecision(benchmark::State& state, Board* board) {
    GameScene* play = openPlay(state, *board);
    if (!play) return;
    sim::AutoPlayer player;
    for (auto _ : state) {
        sim::AutoPlayer::Decision d = player.decide(*play);
        benchmark::DoNotOptimize(d.shot);
    }
    state.counters["bubbles"] = double(play->board().map.size());
}
BENCHMARK_CAPTURE(BM_ShotDecision, classic, &gClassic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShotDecision, wheel, &gWheel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gClassic.screen.reset();
    gWheel.screen.reset();
    return 0;
}
