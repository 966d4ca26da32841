// The headless game as the level checker runs it, in one process on one
// core: start-up to the first frame of play, and frames of play with the
// built-in player (a level that ends is started again, off the clock).
// Needs the build's generated resources (the build tree's res folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/WallClock.h"
#include "engine/res/FileUtils.h"
#include "engine/res/TextureCache.h"
#include "platform/PlatformBridge.h"
#include "src/sim/GameHooks.h"
#include "src/sim/HarnessHooks.h"
#include "src/sim/OptionParser.h"
#include "src/sim/ResourcePaths.h"
#include "tests/support/GameShutdown.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kClock = "1800000000";

sim::HarnessHooks& gameHooks() {
    static sim::HarnessHooks& hooks = []() -> sim::HarnessHooks& {
        sim::registerGameHooks(sim::hooks());
        return sim::hooks();
    }();
    return hooks;
}

// The benchmark sits in build/bench; the resources in build/res.
std::string buildResources() {
    return (fs::path(sim::programPath()).parent_path().parent_path() / "res").string();
}

// One headless game on the play screen of a level, as `--headless
// --start-level N --autoplay` brings it up, in a fresh data folder.
class Game {
public:
    Game(int level, int seed, bool deferred = true)
        : data_(fs::temp_directory_path() / ("og-autoplay-bench-" + std::to_string(getpid()))) {
        fs::remove_all(data_);
        const std::vector<std::string> args = {"--headless", "--data-dir",         data_.string(),
                                               "--res",      buildResources(),     "--clock",
                                               kClock,       "--start-level",      std::to_string(level),
                                               "--seed",     std::to_string(seed), "--autoplay"};
        sim::OptionParseResult parsed = sim::parseOptions(args);
        if (!parsed.ok()) {
            error_ = parsed.error;
            return;
        }
        const sim::HarnessOptions& options = parsed.options;
        eng::WallClock::pin(*options.clock);
        srand48(long(*options.seed));
        eng::FileUtils::getInstance().addSearchPath(buildResources());
        eng::FileUtils::getInstance().setWritablePath(options.dataDir);
        eng::TextureCache::getInstance().setDeferredDecoding(deferred);
        eng::AudioEngine::install(eng::AudioEngine::createDefault(true));
        platform::PlatformBridge::getInstance().setVideoPlayback(platform::VideoPlayback::Recorded);
        sim::HarnessHooks& hooks = gameHooks();
        hooks.prepareGame(options);
        app_ = hooks.makeGame(options);
        if (!app_->applicationDidFinishLaunching()) {
            error_ = "the game did not start";
            return;
        }
        loop_ = std::make_unique<eng::HeadlessRunner>();
        error_ = hooks.startLevel(options);
    }
    ~Game() {
        loop_.reset();
        app_.reset();
        ogtest::shutDownGame();
        fs::remove_all(data_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const std::string& error() const { return error_; }
    // One frame with the player; false once the level has a result.
    bool frame() { return !gameHooks().autoplayFrame() && loop_->frame(); }

private:
    fs::path data_;
    std::unique_ptr<eng::Application> app_;
    std::unique_ptr<eng::HeadlessRunner> loop_;
    std::string error_;
};

// Start-up to the first frame of play: title, preload, level file, board;
// with pictures decoded at load (as a window does) and on first draw (as
// headless runs do).
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<Game>(int(state.range(0)), 1, state.range(1) != 0);
        if (!game->error().empty()) return state.SkipWithError(game->error().c_str());
        game->frame();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// Simulated frames of play per second of one core.
void BM_AutoplayFrames(benchmark::State& state) {
    int seed = 1;
    auto game = std::make_unique<Game>(int(state.range(0)), seed);
    int64_t levels = 0;
    for (auto _ : state) {
        if (!game->error().empty()) return state.SkipWithError(game->error().c_str());
        if (game->frame()) continue;
        state.PauseTiming();
        ++levels;
        game.reset();
        game = std::make_unique<Game>(int(state.range(0)), ++seed);
        state.ResumeTiming();
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["levels_ended"] = benchmark::Counter(double(levels));
}

// Classic levels (the mode that is fully built): a small, a middle and a large board.
BENCHMARK(BM_StartUp)
    ->ArgNames({"level", "deferred"})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_AutoplayFrames)->Arg(3)->Arg(9)->Arg(30)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
