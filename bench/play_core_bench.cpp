// The play screen's per-shot passes on a full classic board of 11 columns
// by 30 rows: the collision surface rebuild, the drop pass and one aim line
// (targets 50 us each), the matching group search of a 32-bubble group
// (target 10 us), and a whole frame while most of the board falls after its
// top row is popped (target 0.5 ms). The board stripes its rows so each row
// is a group of its own colour; rows 14 to 16 share one colour. Then a board
// of one colour, 86 rows of 903 bubbles (as many as 30 x 30): the search of
// that one group, and its whole pop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/FullBoardScreen.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/scene/lineNode.h"

namespace {

using benchsupport::FullBoardScreen;

constexpr int kColumns = FullBoardScreen::kColumns;
constexpr int kRows = 30;
constexpr int kGroupRow = 15;    // middle of the three rows of one colour
constexpr int kDropFrames = 40;  // one second of the fall

int kindAt(int, int row) {
    if (row == 0) return 0;
    if (row >= kGroupRow - 1 && row <= kGroupRow + 1) return 3;
    return 1 + row % 2;
}

// A classic level of full rows. The goal asks for more roof stars than the
// top row holds, so popping it does not end the level.
std::unique_ptr<FullBoardScreen> openScreen() {
    return std::make_unique<FullBoardScreen>("og-play-core", kRows, "0,25,4,20,5700,9700,13800,0,0", kindAt);
}

// One screen serves every pass that leaves the board as it found it.
std::unique_ptr<FullBoardScreen> gShared;

GameScene* sharedPlay(benchmark::State& state) {
    if (!gShared) gShared = openScreen();
    GameScene* play = gShared->play();
    if (!play) state.SkipWithError("the play screen did not open");
    return play;
}

void BM_SurfaceRebuild(benchmark::State& state) {
    GameScene* play = sharedPlay(state);
    if (!play) return;
    for (auto _ : state) {
        play->Check_Side_Vt();
        benchmark::DoNotOptimize(play->board().surface.data());
    }
    state.counters["surface"] = double(play->board().surface.size());
}
BENCHMARK(BM_SurfaceRebuild);

void BM_DropPass(benchmark::State& state) {
    GameScene* play = sharedPlay(state);
    if (!play) return;
    for (auto _ : state) {
        play->check_Drops();
        benchmark::DoNotOptimize(play->board().reached.data());
    }
    state.counters["reached"] = double(play->board().reached.size());
}
BENCHMARK(BM_DropPass);

// The walk alone, aimed low enough to bounce off a side wall on its way up.
void BM_AimWalk(benchmark::State& state) {
    GameScene* play = sharedPlay(state);
    if (!play) return;
    play->Check_Side_Vt();
    AimPath path = play->aimPath();
    path.dir = eng::Vec2{1.f, 0.5f}.normalized();
    int bounces = 0;
    for (auto _ : state) {
        AimWalk walk = lineNode::walk(path);
        bounces = walk.bounces;
        benchmark::DoNotOptimize(walk.target);
    }
    state.counters["bounces"] = bounces;
    state.counters["candidates"] = double(path.candidates.size());
}
BENCHMARK(BM_AimWalk);

// What a touch move pays: the path gathered from the screen, walked and drawn.
void BM_AimLine(benchmark::State& state) {
    GameScene* play = sharedPlay(state);
    if (!play) return;
    play->Check_Side_Vt();
    const eng::Vec2 touch = play->launcherPoint() + eng::Vec2{200.f, 400.f};
    for (auto _ : state) {
        play->auxiliaryLine(touch);
        benchmark::DoNotOptimize(play->aimState().dots.get());
    }
}
BENCHMARK(BM_AimLine);

// The group search from a shot standing in rows 14 to 16 (a group of 32).
void BM_FloodFill(benchmark::State& state) {
    GameScene* play = sharedPlay(state);
    if (!play) return;
    Bubble* shot = gShared->at(kColumns / 2, kGroupRow);
    size_t members = 0;
    for (auto _ : state) members = play->searchGroup(shot);
    state.counters["members"] = double(members);
}
BENCHMARK(BM_FloodFill);

// One colour over 86 rows: 903 bubbles, all of one group.
constexpr int kOneColourRows = 86;
constexpr int kOneColourBubbles = 903;

std::unique_ptr<FullBoardScreen> openOneColourScreen() {
    return std::make_unique<FullBoardScreen>("og-one-colour", kOneColourRows, "0,25,1,20,5700,9700,13800,0,0",
                                             [](int, int) { return 0; });
}

// The search alone, from the middle of the lowest row.
void BM_OneColourSearch(benchmark::State& state) {
    gShared.reset();
    std::unique_ptr<FullBoardScreen> screen = openOneColourScreen();
    GameScene* play = screen->play();
    if (!play) return state.SkipWithError("the play screen did not open");
    Bubble* shot = screen->at(kColumns / 2, kOneColourRows - 1);
    size_t members = 0;
    for (auto _ : state) members = play->searchGroup(shot);
    if (members != kOneColourBubbles) state.SkipWithError("the group is not the whole board");
    state.counters["members"] = double(members);
}
BENCHMARK(BM_OneColourSearch)->Unit(benchmark::kMicrosecond);

// The search and the pop of every member (deaths, points, cells listed), on
// a fresh screen each time.
void BM_OneColourPop(benchmark::State& state) {
    gShared.reset();
    size_t members = 0;
    for (auto _ : state) {
        std::unique_ptr<FullBoardScreen> screen = openOneColourScreen();
        GameScene* play = screen->play();
        if (!play) return state.SkipWithError("the play screen did not open");
        const auto start = std::chrono::steady_clock::now();
        play->matchFrom(screen->at(kColumns / 2, kOneColourRows - 1));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        members = play->matchState().erase.size();
    }
    state.counters["popped"] = double(members);
}
BENCHMARK(BM_OneColourPop)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Whole frames right after the top row pops and the rest of the board is
// cut loose; a fresh screen for each iteration, timed over its first second.
void BM_BigDropFrame(benchmark::State& state) {
    gShared.reset();
    size_t falling = 0;
    double worst = 0.;
    for (auto _ : state) {
        std::unique_ptr<FullBoardScreen> screen = openScreen();
        GameScene* play = screen->play();
        if (!play) {
            state.SkipWithError("the play screen did not open");
            return;
        }
        play->matchFrom(screen->at(0, 0));
        play->Check_m_erasr_vt();
        play->check_Drops();
        double total = 0.;
        for (int n = 0; n < kDropFrames; ++n) {
            const auto start = std::chrono::steady_clock::now();
            FullBoardScreen::frame();
            const double took =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            total += took;
            worst = std::max(worst, took);
            if (n == kDropFrames / 2) falling = play->parts().physics->fallingCount();
        }
        state.SetIterationTime(total / kDropFrames);
    }
    state.counters["falling_mid"] = double(falling);
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(BM_BigDropFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    gShared.reset();
    benchmark::Shutdown();
    return 0;
}
