// One frame of a busy scene: 2,000 nodes, 500 running actions (moves,
// turns, fades and repeating sequences with callbacks) and 50 scheduled
// callbacks. Also counts heap allocations per frame: the steady state
// should make none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/action/Actions.h"
#include "engine/app/Shutdown.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {
size_t gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that these pair with the malloc-based operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace eng;

constexpr int kNodes = 2000;
constexpr int kActions = 500;
constexpr int kCallbacks = 50;
constexpr float kDt = 1.f / 40.f;

RefPtr<Action> busyAction(int i, int& ticks) {
    switch (i % 4) {
        case 0:
            return RepeatForever::create(
                Sequence::create(MoveBy::create(1.f, {40.f, 0.f}), MoveBy::create(1.f, {-40.f, 0.f})));
        case 1:
            return RepeatForever::create(RotateBy::create(2.f, 360.f));
        case 2:
            return RepeatForever::create(Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f)));
        default:
            return RepeatForever::create(
                Sequence::create(DelayTime::create(0.25f), CallFunc::create([&ticks] { ++ticks; }),
                                 ScaleTo::create(0.25f, 1.2f), ScaleTo::create(0.25f, 1.f)));
    }
}

// Builds the scene on the Director: 20 layers of 100 nodes each. Returns
// how many nodes run an action.
int buildScene(int& ticks) {
    Director& director = Director::getInstance();
    RefPtr<Scene> scene = Scene::create();
    director.runWithScene(scene.get());
    int made = 0;
    int running = 0;
    for (int l = 0; l < 20; ++l) {
        RefPtr<Node> layer = Node::create();
        scene->addChild(layer);
        for (int n = 0; n < kNodes / 20; ++n, ++made) {
            RefPtr<Node> node = Node::create();
            node->setPosition(static_cast<float>(made % 720), static_cast<float>(made / 2));
            layer->addChild(node);
            if (made < kActions) node->runAction(busyAction(made, ticks));
            running += node->getNumberOfRunningActions() > 0 ? 1 : 0;
            if (made >= kActions && made < kActions + kCallbacks) {
                float interval = made % 2 ? 0.f : 0.1f;
                node->schedule([&ticks](float) { ++ticks; }, "tick", interval);
            }
        }
    }
    return running;
}

void BM_FrameStep(benchmark::State& state) {
    int ticks = 0;
    const int running = buildScene(ticks);
    Director& director = Director::getInstance();
    // Settle past the first laps so the loop measures the steady state.
    for (int i = 0; i < 200; ++i) director.stepFrame(kDt);
    if (running != kActions || ticks == 0) state.SkipWithError("the scene is not as busy as intended");
    size_t before = gAllocations;
    for (auto _ : state) {
        director.stepFrame(kDt);
    }
    size_t allocations = gAllocations - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(ticks);
    eng::shutdown();
}

BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
