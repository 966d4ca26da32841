// One line of an input script, already checked (see ScriptReader).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"

namespace sim {

struct ScriptLine {
    enum class Kind { Frames, Touch, Tap, Key, Message, VideoClosed, AdvanceClock, Until, Dump, Screenshot };
    // How many frames an until waits when the line names no max_frames.
    static constexpr int64_t kDefaultUntilFrames = 2400;

    Kind kind = Kind::Frames;
    int lineNumber = 0;
    // Frames: how many; Until: the most frames to wait.
    int64_t frames = 0;
    eng::TouchPhase phase = eng::TouchPhase::Began;
    // Touch point in design pixels (y up).
    eng::Vec2 point;
    // AdvanceClock: seconds.
    double seconds = 0.0;
    // Key: the key pressed and released.
    eng::KeyCode key = eng::KeyCode::Back;
    // Tap: the widget; Key: the key name; Message: the text; Until: the
    // condition; Dump / Screenshot: the file.
    std::string text;
};

}  // namespace sim
