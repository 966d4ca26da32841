/*
 * Takes one program run through fixed stages: parse the options, refuse those that lack a hook,
 * load the script, prepare the process-wide services, write the --set values, launch, run the
 * frame loop and tear down. Bad usage found before prepare() returns at once with nothing to undo;
 * after prepare() each return of run() passes through tearDown(). The game is reached through the
 * hook table, whose entries may be empty: unavailableOption() covers the hooks that an option
 * needs, and the others are tested where they are called.
 */
#include "src/sim/Harness.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Shutdown.h"
#include "engine/app/View.h"
#include "engine/app/WindowedLoop.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/res/FileUtils.h"
#include "engine/res/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformBridge.h"
#include "src/sim/DemoScene.h"
#include "src/sim/HarnessHooks.h"
#include "src/sim/NodeFinder.h"
#include "src/sim/NoticeScene.h"
#include "src/sim/OptionParser.h"
#include "src/sim/ResourcePaths.h"
#include "src/sim/SceneApplication.h"
#include "src/sim/ScriptRunner.h"
#include "src/sim/Snapshot.h"

namespace sim {

namespace {

constexpr const char* kGameFilesMissing = "Game files are missing: run orbglimmers --check-data to list them";

void complain(const std::string& message) { std::fprintf(stderr, "orbglimmers: %s\n", message.c_str()); }

eng::Scene* runningScene() { return eng::Director::getInstance().getRunningScene(); }

rapidjson::Value strings(const std::vector<std::string>& list, rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value out(rapidjson::kArrayType);
    // Given the allocator, rapidjson copies the characters, so the result does not depend on the
    // lifetime of `list`.
    for (const std::string& m : list)
        out.PushBack(rapidjson::Value(m.c_str(), rapidjson::SizeType(m.size()), alloc), alloc);
    return out;
}

rapidjson::Value platformSection(rapidjson::Document::AllocatorType& alloc) {
    const platform::PlatformBridge& bridge = platform::PlatformBridge::getInstance();
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("interstitials", bridge.interstitialsShown(), alloc);
    out.AddMember("video_requests", bridge.videoRequests(), alloc);
    out.AddMember("video_playing", bridge.isVideoPlaying(), alloc);
    out.AddMember("messages", strings(bridge.messagesSent(), alloc), alloc);
    out.AddMember("analytics", strings(bridge.analyticsReports(), alloc), alloc);
    return out;
}

}  // namespace

Harness::Harness(HarnessHooks& hooks) : hooks_(hooks) {
    hooks_.conditions.add("scene",
                          [](const std::string& name) { return mainLayerName(runningScene()) == name; });
    // The registry is captured by reference, so dialog rules added later count too. The hook table
    // must therefore stay in place as long as its conditions are used.
    hooks_.conditions.add("dialog", [&dialogs = hooks_.dialogs](const std::string& name) {
        for (const std::string& d : dialogs.openDialogs(runningScene()))
            if (d == name) return true;
        return false;
    });
    hooks_.conditions.add("visible", [](const std::string& target) {
        return findVisibleNode(runningScene(), target) != nullptr;
    });
    hooks_.snapshot.addSection("platform", platformSection);
}

// Names the first used option whose hook is empty. run(), applySets() and launchAndRun() call
// checkData, setStoreValue and startLevel without testing them, so this has to pass first.
std::string Harness::unavailableOption(const HarnessOptions& o) const {
    if (o.checkData && !hooks_.checkData) return "--check-data";
    if (!o.sets.empty() && !hooks_.setStoreValue) return "--set";
    if (o.startLevel && !hooks_.startLevel) return "--start-level";
    if (o.autoplay && !hooks_.autoplayFrame) return "--autoplay";
    return {};
}

int Harness::run(const std::vector<std::string>& args) {
    OptionParseResult parsed = parseOptions(args);
    if (!parsed.ok()) {
        complain(parsed.error);
        return kExitUsage;
    }
    const HarnessOptions& options = parsed.options;
    if (options.help) {
        std::fputs(optionsHelp().c_str(), stdout);
        return 0;
    }
    if (std::string missing = unavailableOption(options); !missing.empty()) {
        complain(missing + " is not available yet");
        return kExitUsage;
    }
    eng::log::setVerbose(options.verbose);
    Script script;
    // Loaded ahead of prepare(), so a broken script ends the run before the game's own preparation
    // starts. Without --script the script stays empty.
    if (!options.script.empty()) {
        script = loadScript(options.script);
        if (!script.ok()) {
            complain(script.error);
            return kExitUsage;
        }
    }
    prepare(options);
    // The check returns before applySets(), so --set values given along with --check-data are not
    // written.
    if (options.checkData) {
        int code = hooks_.checkData(options);
        tearDown();
        return code;
    }
    // A refused value skips the launch and gives the usage code, but the game is already prepared
    // and still needs tearDown().
    int code = applySets(options) ? launchAndRun(options, script) : kExitUsage;
    tearDown();
    return code;
}

// Values are written one by one with no rollback: if the second of three is refused, the first
// stays written and the third is not tried.
bool Harness::applySets(const HarnessOptions& options) const {
    for (const auto& [key, value] : options.sets) {
        if (std::string problem = hooks_.setStoreValue(key, value); !problem.empty()) {
            complain("--set " + key + "=" + value + ": " + problem);
            return false;
        }
    }
    return true;
}

void Harness::prepare(const HarnessOptions& options) const {
    // The clock is pinned before the later steps, so whatever reads it during preparation gets the
    // pinned time.
    if (options.clock) eng::WallClock::pin(*options.clock);
    if (options.seed) srand48(long(*options.seed));
    eng::FileUtils& files = eng::FileUtils::getInstance();
    // The --res folders are added ahead of the built-in one, the same order GameHooks.cpp uses for
    // the game's settings.
    for (const std::string& dir : options.resDirs) files.addSearchPath(dir);
    if (std::string builtIn = builtInResourceDir(programPath()); !builtIn.empty())
        files.addSearchPath(builtIn);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
    // Pictures decode only when first drawn (headless frames draw nothing
    // unless a screenshot is taken); a window's renderer then keeps the only copy.
    eng::TextureCache::getInstance().setDeferredDecoding(true);
    // The data check plays nothing, so it needs no sound device either.
    eng::AudioEngine::install(eng::AudioEngine::createDefault(options.headless || options.checkData));
    platform::PlatformBridge& bridge = platform::PlatformBridge::getInstance();
    bridge.setVideoAvailable(!options.noVideo);
    // A headless run has no window to show a video in, hence the other playback mode.
    bridge.setVideoPlayback(options.headless ? platform::VideoPlayback::Recorded
                                             : platform::VideoPlayback::Shown);
    // Comes last so that the game's preparation finds the clock, search paths, writable path and
    // audio in place.
    if (hooks_.prepareGame) hooks_.prepareGame(options);
}

std::unique_ptr<eng::Application> Harness::makeApplication(const HarnessOptions& options,
                                                           bool filesMissing) const {
    // Missing files take priority. After that the demo serves both --demo and a hook table without
    // makeGame, so the last line can call the hook untested.
    if (filesMissing)
        return std::make_unique<SceneApplication>([] { return NoticeScene::create(kGameFilesMissing); });
    if (options.demo || !hooks_.makeGame) return std::make_unique<SceneApplication>(DemoScene::create);
    return hooks_.makeGame(options);
}

// Returns 0 only if the application started, its files were present, the runner reported no error
// and each requested output was written.
int Harness::launchAndRun(const HarnessOptions& options, const Script& script) {
    // Without the files it shows first, the game would open a black window and say nothing.
    const bool filesMissing = !options.demo && hooks_.gameFilesPresent && !hooks_.gameFilesPresent();
    if (filesMissing) complain(kGameFilesMissing);
    std::unique_ptr<eng::Application> app = makeApplication(options, filesMissing);
    if (!app || !app->applicationDidFinishLaunching()) {
        complain("the application did not start");
        return kExitFailed;
    }
    // Declared after `app`, so on the early returns below the loop, which may have been given
    // *app, is destroyed first.
    std::unique_ptr<eng::FrameLoop> loop;
    if (options.headless) {
        loop = std::make_unique<eng::HeadlessRunner>(options.checkRedraw);
    } else {
        auto windowed = std::make_unique<eng::WindowedLoop>(*app);
        if (!windowed->open(eng::View::current(), options.renderer)) {
            complain(windowed->error() + " (try --headless)");
            return kExitFailed;
        }
        windowed->setShowStats(options.stats);
        windowed->setBackKeyHandler([] { platform::PlatformBridge::getInstance().backKey(); });
        loop = std::move(windowed);
    }
    if (options.startLevel && !filesMissing) {
        // Needs the launched application, and comes before the runner so that the script begins
        // with the level already requested.
        if (std::string problem = hooks_.startLevel(options); !problem.empty()) {
            complain("--start-level: " + problem);
            return kExitFailed;
        }
    }
    // The script and the player are meant for the game, so the notice plays neither.
    ScriptRunner runner(*loop, hooks_, options.maxFrames, options.autoplay && !filesMissing);
    RunResult result = runner.run(filesMissing ? Script{} : script);
    // A run that showed the notice counts as failed even when the runner itself had no error.
    int code = result.ok() && !filesMissing ? 0 : kExitFailed;
    if (!result.ok()) complain(result.error);
    // Both outputs are attempted after a failed run as well, so they show the state it stopped in.
    // They must precede loop.reset(), because the runner was built on *loop.
    if (!options.dump.empty() && !runner.writeDump(options.dump)) {
        complain("cannot write the dump '" + options.dump + "'");
        code = kExitFailed;
    }
    if (!options.screenshot.empty() && !runner.writeScreenshot(options.screenshot)) {
        complain("cannot write the screenshot '" + options.screenshot + "'");
        code = kExitFailed;
    }
    // The loop is released first and the director next, both while `app` still exists; `app`
    // itself goes when the function returns.
    loop.reset();
    eng::Director::destroyInstance();
    return code;
}

// The game ends before the engine shuts down, so its ending code can still use engine services.
void Harness::tearDown() const {
    if (hooks_.endGame) hooks_.endGame();
    eng::shutdown();
}

}  // namespace sim
