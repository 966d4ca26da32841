// The special bubbles' share of the after-shot step on a full classic board
// of 11 columns by 30 rows holding 6 gears, 4 three-eyed monsters and 20
// viruses: the removal and drop passes, the gears' turn with its drop pass,
// the monsters' look and the colour-changers' step, one shot's worth per
// iteration (target 0.3 ms). Then a board whose top 60 cells are viruses:
// the search of that one virus group (target 20 us).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

#include "bench/FullBoardScreen.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/specials/VirusSpread.h"

namespace {

using benchsupport::FullBoardScreen;

constexpr int kRows = 30;
constexpr std::array<std::array<int, 2>, 6> kGears{{{2, 10}, {7, 10}, {2, 14}, {7, 14}, {2, 18}, {7, 18}}};
constexpr std::array<std::array<int, 2>, 4> kMonsters{{{2, 24}, {7, 24}, {2, 27}, {7, 27}}};
constexpr int kVirusRow = 20;       // all 11 of it, and 9 of the next
constexpr int kVirusesNextRow = 9;  // 11 + 9 = 20
constexpr int kGroupViruses = 60;   // rows 0..4 (53) and 7 of row 5

int busyBoard(int col, int row) {
    for (const auto& g : kGears)
        if (g[0] == col && g[1] == row) return BubbleNum::Gear;
    for (const auto& m : kMonsters)
        if (m[0] == col && m[1] == row) return BubbleNum::ThreeEye;
    if (row == kVirusRow || (row == kVirusRow + 1 && col < kVirusesNextRow)) return BubbleNum::Zombie;
    return row % 3;
}

int virusBoard(int col, int row) {
    if (row < 5 || (row == 5 && col < kGroupViruses - 53)) return BubbleNum::Zombie;
    return 1 + row % 2;
}

void BM_SpecialsAfterShot(benchmark::State& state) {
    FullBoardScreen screen("og-specials", kRows, "0,25,3,20,5700,9700,13800,0,0", busyBoard);
    GameScene* play = screen.play();
    if (!play) return state.SkipWithError("the play screen did not open");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        play->Check_m_erasr_vt();
        play->check_Drops();
        play->Mouse_rotary(true);
        play->check_Drops();
        play->Check_m_erasr_vt();
        play->Check_ThreeEye();
        play->change_DiscolorType();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The turn's animations play out between shots.
        for (int n = 0; n < 12; ++n) FullBoardScreen::frame();
    }
    state.counters["gears"] = double(play->board().gears.size());
    state.counters["monsters"] = double(play->board().threeEyes.size());
}
BENCHMARK(BM_SpecialsAfterShot)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

void BM_VirusGroupSearch(benchmark::State& state) {
    FullBoardScreen screen("og-viruses", kRows, "0,25,3,20,5700,9700,13800,0,0", virusBoard);
    GameScene* play = screen.play();
    if (!play) return state.SkipWithError("the play screen did not open");
    Bubble* start = screen.at(0, 5);
    size_t members = 0;
    for (auto _ : state) {
        members = VirusSpread::groupOf(play->board().map, *start).size();
        benchmark::DoNotOptimize(members);
    }
    if (members != size_t(kGroupViruses)) state.SkipWithError("the group is not the 60 viruses");
    state.counters["members"] = double(members);
}
BENCHMARK(BM_VirusGroupSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
