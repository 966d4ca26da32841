/*
 * Plays the lines of a checked script one at a time against the frame loop. run hands each line to
 * execute, and whatever needs a frame goes through step, the single place that counts frames and
 * decides whether the run is over. Once step has refused a frame, stopped_ stays set and the
 * remaining lines are skipped. A line that cannot do its work, such as a tap without a match or an
 * unmet until, ends the run with an error text.
 */
#include "src/sim/ScriptRunner.h"

#include <cstdio>
#include <fstream>

#include "engine/app/FrameLoop.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/res/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformBridge.h"
#include "src/sim/HarnessHooks.h"
#include "src/sim/NodeFinder.h"
#include "src/sim/Snapshot.h"

namespace sim {

namespace {

using Kind = ScriptLine::Kind;

std::string linePrefix(const ScriptLine& line) {
    return "script line " + std::to_string(line.lineNumber) + ": ";
}

eng::EventDispatcher& events() { return eng::Director::getInstance().getEventDispatcher(); }

}  // namespace

// autoplay_ is true only when it was asked for and the hooks hold a player, so step can call
// autoplayFrame without testing it. The loop and the hooks are kept by reference and must outlive
// the runner.
ScriptRunner::ScriptRunner(eng::FrameLoop& loop, const HarnessHooks& hooks, std::optional<int64_t> maxFrames,
                           bool autoplay)
    : loop_(loop), hooks_(hooks), maxFrames_(maxFrames), autoplay_(autoplay && hooks.autoplayFrame) {}

bool ScriptRunner::step() {
    // The order matters: the frame limit is tested before the player acts, and the player acts
    // before the frame, so its input is there when the frame runs. With a limit of 3, the fourth
    // call returns false without calling either.
    if (stopped_ || (maxFrames_ && frames_ >= *maxFrames_) || (autoplay_ && hooks_.autoplayFrame()) ||
        !loop_.frame()) {
        stopped_ = true;
        return false;
    }
    ++frames_;
    return true;
}

RunResult ScriptRunner::run(const Script& script) {
    for (const ScriptLine& line : script.lines) {
        // Tested before each line because some lines, such as message and dump, need no frame and
        // would otherwise still act after the stop.
        if (stopped_) return {};
        RunResult r = execute(line);
        if (!r.ok()) return r;
    }
    runOut(!script.lines.empty());
    return {};
}

// What ends a run once the script is done (or when there is none).
void ScriptRunner::runOut(bool scripted) {
    // After a script with lines only the autoplayer keeps the run going; an open window or a frame
    // limit does so only when there were none. A script of nothing but blank lines counts as none.
    bool open = loop_.windowed() && !scripted;
    if (!autoplay_ && !open && !(maxFrames_ && !scripted)) return;
    while (step()) {
    }
}

RunResult ScriptRunner::execute(const ScriptLine& line) {
    platform::PlatformBridge& bridge = platform::PlatformBridge::getInstance();
    switch (line.kind) {
        case Kind::Frames:
            // step is part of the loop condition, so a stop ends the wait at once.
            for (int64_t i = 0; i < line.frames && step(); ++i) {
            }
            return {};
        case Kind::Touch:
            events().queueTouch(line.phase, 0, line.point);
            step();
            return {};
        case Kind::Tap:
            return tap(line);
        case Kind::Key:
            events().queueKey(line.key, true);
            events().queueKey(line.key, false);
            // The phone's back key also reaches the platform side.
            if (line.key == eng::KeyCode::Back) bridge.backKey();
            step();
            return {};
        case Kind::Message:
            bridge.sendToGame(line.text);
            return {};
        case Kind::VideoClosed:
            bridge.closeVideo();
            return {};
        case Kind::AdvanceClock:
            // A real clock cannot be moved: pin it where it stands first.
            if (!eng::WallClock::pinned()) eng::WallClock::pin(eng::WallClock::now());
            eng::WallClock::advance(line.seconds);
            return {};
        case Kind::Until:
            return until(line);
        case Kind::Dump:
            if (!writeDump(line.text))
                return {linePrefix(line) + "cannot write the dump '" + line.text + "'"};
            return {};
        case Kind::Screenshot:
            if (!writeScreenshot(line.text))
                return {linePrefix(line) + "cannot write the screenshot '" + line.text + "'"};
            return {};
    }
    return {};
}

// Looks for the node at the moment the line is played, so a widget that appears later needs an
// until before the tap. Both touches are queued before the single step.
RunResult ScriptRunner::tap(const ScriptLine& line) {
    eng::Node* node = findVisibleNode(eng::Director::getInstance().getRunningScene(), line.text);
    if (!node) return {linePrefix(line) + "tap \"" + line.text + "\": no visible node matches"};
    eng::Vec2 at = nodeCentre(*node);
    events().queueTouch(eng::TouchPhase::Began, 0, at);
    events().queueTouch(eng::TouchPhase::Ended, 0, at);
    step();
    return {};
}

RunResult ScriptRunner::until(const ScriptLine& line) {
    auto [name, argument] = ConditionRegistry::split(line.text);
    // The result of evaluate is dereferenced below, so an unknown condition has to be refused
    // first.
    if (!hooks_.conditions.has(name))
        return {linePrefix(line) + "until \"" + line.text + "\": condition \"" + name +
                "\" is not available yet"};
    // Tests before the first frame and again after the last one: with max_frames 2 the condition
    // is tested three times, with two frames run in between.
    for (int64_t waited = 0;; ++waited) {
        if (*hooks_.conditions.evaluate(line.text)) return {};
        if (waited == line.frames) break;
        // A run that stops during the wait is not a failed wait, so it returns without an error.
        if (!step()) return {};
    }
    return {linePrefix(line) + "until \"" + line.text + "\" not met within " + std::to_string(line.frames) +
            " frames"};
}

bool ScriptRunner::writeDump(const std::string& path) const {
    std::string json = snapshotJson(hooks_) + "\n";
    if (path == "-") {
        std::fwrite(json.data(), 1, json.size(), stdout);
        return std::fflush(stdout) == 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << json;
    // Flushing before the test brings out write errors that buffered output would hide until the
    // file is closed.
    return bool(out.flush());
}

bool ScriptRunner::writeScreenshot(const std::string& path) const {
    eng::Image image;
    return loop_.capture(image) && !image.empty() && image.savePng(path);
}

}  // namespace sim
