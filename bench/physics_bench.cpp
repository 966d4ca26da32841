// One physics step of the play screen with 100 bubbles falling at once over
// six bats and the pots (the target is 0.2 ms a step), and the same with the
// per-frame pot test in front of it. The bubbles start from 420 to 825 px
// high, so they pass the bats; every half second of simulated time they
// are put back at the top so the shower never thins out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/app/Shutdown.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/PotHost.h"

namespace {

constexpr float kW = 720.f;
constexpr float kH = 1280.f;
constexpr float kDt = 1.f / 40.f;
constexpr int kBubbles = 100;
constexpr int kStepsPerShower = 20;

struct QuietHost : PotHost {
    void playSound(int) override {}
    bool isDoubleScore() const override { return false; }
    void onBatHit(eng::Node*) override {}
    void Ball_touch_pot(eng::Vec2, int) override {}
    void show_waterFlower(eng::Vec2, int) override {}
    void show_water_score(int, int) override {}
    void retireFallen(eng::Node*, bool) override {}
};

struct Shower {
    Shower() {
        srand48(1);
        physics = GameBox2dNode::create(host, {kW, kH});
        physics->init_world();
        physics->init_pat(nullptr);
        for (int i = 0; i < 6; ++i) {
            bats.push_back(eng::Node::create());
            bats.back()->setPosition(80.f + i * 112.f, 330.f + (i % 2) * 60.f);
            physics->add_box(bats.back().get());
        }
        for (int i = 0; i < kBubbles; ++i) {
            eng::RefPtr<eng::Node> bubble = eng::Node::create();
            const eng::Vec2 at{40.f + static_cast<float>(i * 37 % 640),
                               420.f + static_cast<float>(i % 10) * 45.f};
            bubble->setPosition(at);
            starts.push_back(at);
            bubbles.push_back(bubble);
            physics->ball_simple_dowm(bubble.get(), i % 5);
        }
    }

    // Back to the top, moving the way they started.
    void refill() {
        for (size_t i = 0; i < physics->fallingCount(); ++i) {
            b2Body* body = physics->fallingAt(i).body;
            body->SetTransform({starts[i].x / 32.f, starts[i].y / 32.f}, 0.f);
            body->SetLinearVelocity({i % 2 ? 2.f : -2.f, 0.f});
            body->SetAwake(true);
        }
    }

    QuietHost host;
    eng::RefPtr<GameBox2dNode> physics;
    std::vector<eng::RefPtr<eng::Node>> bats;
    std::vector<eng::RefPtr<eng::Node>> bubbles;
    std::vector<eng::Vec2> starts;
};

void BM_PhysicsStep100Falling(benchmark::State& state) {
    Shower shower;
    int steps = 0;
    for (auto _ : state) {
        shower.physics->updateBoxSprite(kDt);
        if (++steps % kStepsPerShower == 0) {
            state.PauseTiming();
            shower.refill();
            state.ResumeTiming();
        }
    }
    state.counters["falling"] = static_cast<double>(shower.physics->fallingCount());
    eng::shutdown();
}
BENCHMARK(BM_PhysicsStep100Falling)->Unit(benchmark::kMicrosecond);

// Bubbles that bounce on the bats long enough are ended by the stuck rule;
// a fresh shower replaces one that lost any, outside the timing.
void BM_PotTestAndStep100Falling(benchmark::State& state) {
    auto shower = std::make_unique<Shower>();
    int steps = 0;
    for (auto _ : state) {
        shower->physics->check_drop_into();
        shower->physics->updateBoxSprite(kDt);
        if (++steps % kStepsPerShower == 0) {
            state.PauseTiming();
            if (shower->physics->fallingCount() < kBubbles) {
                shower.reset();
                shower = std::make_unique<Shower>();
            }
            shower->refill();
            state.ResumeTiming();
        }
    }
    eng::shutdown();
}
BENCHMARK(BM_PotTestAndStep100Falling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
