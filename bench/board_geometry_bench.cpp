// Board geometry over a full 11 x 30 board: neighbour lists, rings and cell
// positions, on the plain grid value and through the play helpers (which
// also read the level's flags and the view width each call).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Geometry.h"
#include "src/data/BubbleDataCenter.h"
#include "src/play/board/BoardGrid.h"
#include "src/play/board/CCCalculate.h"
#include "tests/support/GameShutdown.h"

namespace {

// Times board lookups one cell at a time: each benchmark hands a lambda to a shared driver, which
// lists the grid's cells and then calls the lambda on each. The grid benchmarks ask one constant
// grid directly. Two of the play helpers run with level data singletons in place, which a scoped
// object sets up and tears down around the run. Results go through DoNotOptimize so that the
// compiler cannot drop the calls.
constexpr int kRows = 30;

std::vector<eng::Vec2> fullBoard(const BoardGrid& grid) {
    std::vector<eng::Vec2> cells;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < grid.columnCount(row); ++col) {
            cells.push_back({static_cast<float>(col), static_cast<float>(row)});
        }
    }
    return cells;
}

// Runs `visit` on every cell of the board once per iteration.
template <class Visit>
void overBoard(benchmark::State& state, const BoardGrid& grid, Visit visit) {
    // Listed before the timed loop, so that building the vector stays out of the measurement.
    std::vector<eng::Vec2> cells = fullBoard(grid);
    for (auto _ : state) {
        for (eng::Vec2 c : cells) visit(c);
    }
    // One item is one cell, so the rate reads as cells per second whatever the board size.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}

const BoardGrid kGrid(720.f, 1, false);

void BM_GridNeighbours(benchmark::State& state) {
    overBoard(state, kGrid, [](eng::Vec2 c) { benchmark::DoNotOptimize(kGrid.neighbours(c)); });
}
BENCHMARK(BM_GridNeighbours);

void BM_GridAllNeighbours(benchmark::State& state) {
    overBoard(state, kGrid, [](eng::Vec2 c) { benchmark::DoNotOptimize(kGrid.allNeighbours(c)); });
}
BENCHMARK(BM_GridAllNeighbours);

void BM_GridThirdRing(benchmark::State& state) {
    overBoard(state, kGrid, [](eng::Vec2 c) { benchmark::DoNotOptimize(kGrid.thirdRing(c)); });
}
BENCHMARK(BM_GridThirdRing);

void BM_GridIsNeighbour(benchmark::State& state) {
    // Row 14 is near the middle of the 30 rows, so the sweep mixes a few close cells with many
    // distant ones.
    eng::Vec2 hub{5.f, 14.f};
    overBoard(state, kGrid, [&](eng::Vec2 c) { benchmark::DoNotOptimize(kGrid.isNeighbour(hub, c)); });
}
BENCHMARK(BM_GridIsNeighbour);

void BM_GridPosition(benchmark::State& state) {
    overBoard(state, kGrid, [](eng::Vec2 c) { benchmark::DoNotOptimize(kGrid.position(c)); });
}
BENCHMARK(BM_GridPosition);

// The play helpers as the play screen calls them.
class PlayState {
public:
    PlayState() {
        BubbleDataCenter::createInstance();
        BubbleDataCenter::getInstance()->setbubbleposPY(1);
        BubbleDataCenter::getInstance()->setMode(0);
    }
    ~PlayState() { ogtest::shutDownGame(); }
};

void BM_GetRoundPosVt(benchmark::State& state) {
    PlayState play;
    overBoard(state, kGrid, [](eng::Vec2 c) { benchmark::DoNotOptimize(CCCalculate::GetRoundPosVt(c)); });
}
BENCHMARK(BM_GetRoundPosVt);

void BM_EnterPosBackPos(benchmark::State& state) {
    PlayState play;
    overBoard(state, kGrid,
              [](eng::Vec2 c) { benchmark::DoNotOptimize(CCCalculate::Enter_pos_Back_pos(c)); });
}
BENCHMARK(BM_EnterPosBackPos);

// The time includes kGrid.position, which supplies the start point; BM_GridPosition shows that
// share alone.
void BM_GetPosFromAngle(benchmark::State& state) {
    overBoard(state, kGrid, [](eng::Vec2 c) {
        benchmark::DoNotOptimize(CCCalculate::GetPosFromAngle(kGrid.position(c), 137.f));
    });
}
BENCHMARK(BM_GetPosFromAngle);

}  // namespace

BENCHMARK_MAIN();
