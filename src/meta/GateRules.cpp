/*
 * Works out which gate the unlocked level stands at, whether its countdown has ended, and how the
 * map's markers look. Both ways of opening pass through open, which sets the gate's flag and
 * restarts the shared timer.
 */
#include "src/meta/GateRules.h"

#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/meta/MapGeometry.h"

namespace {

// The last unlocked level of each band of the marker rule, for the bands
// whose jar moves on once their own gate opens (gates 2..9).
constexpr int kBandEnds[] = {39, 61, 79, 100, 113, 134, 152, 172};
constexpr int kLastGateLevel = 186;

}  // namespace

int GateRules::gateOfTheMoment(int unlocked) { return MapGeometry::gateOf(unlocked); }

bool GateRules::isDue(int64_t timer, int64_t now) { return timer != 0 && now - timer >= kPeriod; }

int64_t GateRules::secondsLeft(int64_t timer, int64_t now) {
    // With a timer of 1000 and a clock of 10000, 12600 seconds are left. A clock set back would
    // give more than the period, so the result is capped.
    const int64_t left = timer + kPeriod - now;
    return left < 0 ? 0 : left > kPeriod ? kPeriod : left;
}

bool GateRules::isClosed(const BubbleDataCenter& dc, int level) {
    const int gate = MapGeometry::gateOf(level);
    // Only the current unlocked level can be closed; a set lock flag means the gate is open.
    return gate != 0 && level == dc.getLevelLock() && !dc.getLockFlag(uint8_t(gate));
}

bool GateRules::openWhenDue(BubbleDataCenter& dc, int64_t now) {
    return isDue(dc.getLockTime(), now) && open(dc, now);
}

bool GateRules::open(BubbleDataCenter& dc, int64_t now) {
    const int gate = gateOfTheMoment(dc.getLevelLock());
    // Leaves the timer untouched when there is no gate or it is already open.
    if (gate == 0 || dc.getLockFlag(uint8_t(gate))) return false;
    GameStore::get().transaction([&] {
        dc.setLockFlag(uint8_t(gate));
        dc.starLockTime(now);
    });
    return true;
}

GateRules::Markers GateRules::markers(int unlocked, const std::function<bool(int gate)>& isOpen) {
    Markers out;
    out.fill(Marker::Unchanged);
    if (unlocked > kLastGateLevel || (unlocked > kBandEnds[7] && isOpen(kGates))) {
        out.fill(Marker::Hidden);
        return out;
    }
    // Stays at gate 10 when no band matches, which happens for levels 173 to 186 while that gate
    // is closed.
    int jar = kGates - 1;  // index of the marker with the jar
    if (unlocked <= BubbleDataCenter::kGateLevels[0]) {
        if (!isOpen(1)) {
            out[0] = Marker::Jar;
            return out;
        }
        jar = 1;
    } else {
        for (int band = 0; band < 8; ++band) {
            if (unlocked > kBandEnds[band]) continue;
            const int gate = band + 2;
            // A zero-based index: at level 50 the band gives gate 3, so the jar is at index 2
            // while closed and at 3, the marker of gate 4, once open.
            jar = isOpen(gate) ? gate : gate - 1;
            break;
        }
    }
    for (int i = 0; i < kGates; ++i)
        out[size_t(i)] = i < jar ? Marker::Hidden : i == jar ? Marker::Jar : Marker::Plain;
    return out;
}
