// Plays an input script on a frame loop. Input lines (touch, tap, key)
// queue their events and run one frame so they are dispatched; message,
// video_closed, advance_clock, dump and screenshot act between frames;
// frames and until run frames. The run stops early, without error, at
// --max-frames, when the window closes or when the autoplayer sees a result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/sim/ScriptReader.h"

namespace eng {
class FrameLoop;
}

namespace sim {

struct HarnessHooks;

struct RunResult {
    // Empty when the run went as the script said.
    std::string error;
    bool ok() const { return error.empty(); }
};

class ScriptRunner {
public:
    // `autoplay` turns the hooks' autoplayer on; `maxFrames` caps the run.
    ScriptRunner(eng::FrameLoop& loop, const HarnessHooks& hooks, std::optional<int64_t> maxFrames,
                 bool autoplay);

    // Runs the script; then, with nothing else to end the run, goes on while
    // the autoplayer plays, up to --max-frames, or (windowed, with neither)
    // until the window closes.
    RunResult run(const Script& script);
    int64_t framesRun() const { return frames_; }

    // Writes the snapshot ("-" = standard output); false when it cannot.
    bool writeDump(const std::string& path) const;
    // Writes the current frame as a PNG; false when it cannot.
    bool writeScreenshot(const std::string& path) const;

private:
    // One frame; false once the run has to end.
    bool step();
    RunResult execute(const ScriptLine& line);
    RunResult tap(const ScriptLine& line);
    RunResult until(const ScriptLine& line);
    void runOut(bool scripted);

    eng::FrameLoop& loop_;
    const HarnessHooks& hooks_;
    std::optional<int64_t> maxFrames_;
    bool autoplay_;
    int64_t frames_ = 0;
    bool stopped_ = false;
};

}  // namespace sim
