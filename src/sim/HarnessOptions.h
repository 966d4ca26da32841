// Everything the command line can ask of a run (README documents each).
// Options whose behaviour belongs to the game are kept here for the hooks
// that the game fills in (see HarnessHooks.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RendererChoice.h"

namespace sim {

// The last second of year 9999: the latest --clock, and the longest step of
// an advance_clock line.
inline constexpr int64_t kLastEpoch = 253402300799;

// Who --autoplay is: the expert weighs every direction and aims perfectly;
// the casual player looks at a few targets and aims with a person's hand.
enum class PlayerProfile { Expert, Casual };

struct HarnessOptions {
    bool help = false;
    bool headless = false;
    // Where the save store lives; "" = the XDG data directory.
    std::string dataDir;
    // Extra resource folders, searched in this order before the built-in one.
    std::vector<std::string> resDirs;
    // Store writes before start-up, in command-line order.
    std::vector<std::pair<std::string, std::string>> sets;
    // Replaces the time in every reseed of the random generator.
    std::optional<int64_t> seed;
    // Pins the wall clock at this epoch (seconds); it then moves with simulated time.
    std::optional<int64_t> clock;
    std::optional<int> startLevel;
    std::optional<int> potion;
    std::optional<std::array<int, 3>> boosters;
    // Input script ("-" = standard input).
    std::string script;
    bool autoplay = false;
    PlayerProfile player = PlayerProfile::Expert;
    // The built-in player may load a shot item when its last shot would lose.
    bool autoplayItems = false;
    std::optional<int64_t> maxFrames;
    // Snapshot at exit ("-" = standard output).
    std::string dump;
    std::string screenshot;
    bool noVideo = false;
    eng::RendererChoice renderer = eng::RendererChoice::Automatic;
    bool stats = false;
    bool checkRedraw = false;
    bool verbose = false;
    bool demo = false;
    bool checkData = false;
};

}  // namespace sim
