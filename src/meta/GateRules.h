// The level gates' rules: ten gate levels, each closed from the moment it
// becomes the unlocked level until it opens, by itself six hours after it
// was reached or at once for 6000 coins. One gate timer serves them all:
// it holds the start of the last countdown. Also which gate marker on the
// map shows the jar. Times are wall-clock seconds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class BubbleDataCenter;

class GateRules {
public:
    static constexpr int kGates = 10;
    // Six hours.
    static constexpr int64_t kPeriod = 21600;
    static constexpr int kPrice = 6000;

    // The gate (1..10) whose level is `unlocked`, or 0.
    static int gateOfTheMoment(int unlocked);
    // Whether the countdown that started at `timer` has run out (never
    // for a timer of 0).
    static bool isDue(int64_t timer, int64_t now);
    // Seconds left of the countdown, within 0..kPeriod whatever the clock says.
    static int64_t secondsLeft(int64_t timer, int64_t now);
    // Whether `level` is a gate level that is still closed.
    static bool isClosed(const BubbleDataCenter& dc, int level);

    // The due check: opens the gate of the moment when its time has come
    // and restarts the timer; true when it opened one.
    static bool openWhenDue(BubbleDataCenter& dc, int64_t now);
    // Opens the gate of the moment now (the paid way); false when there is none.
    static bool open(BubbleDataCenter& dc, int64_t now);

    // How each gate marker looks on the map.
    enum class Marker { Unchanged, Plain, Jar, Hidden };
    using Markers = std::array<Marker, kGates>;
    // For the unlocked level, with `isOpen(n)` telling whether gate n is open.
    static Markers markers(int unlocked, const std::function<bool(int gate)>& isOpen);
};
