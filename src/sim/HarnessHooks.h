// Where the game plugs into the harness. The harness itself knows only the
// engine and the demo scene; each option whose behaviour belongs to the
// game runs through one of these hooks, and an option whose hook is still
// empty stops the run with "not available yet".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "src/sim/ConditionRegistry.h"
#include "src/sim/DialogRegistry.h"
#include "src/sim/HarnessOptions.h"
#include "src/sim/SnapshotRegistry.h"

namespace sim {

struct HarnessHooks {
    // After the harness's own preparation, before --set and --check-data
    // (the game opens its save store in --data-dir here).
    std::function<void(const HarnessOptions&)> prepareGame;
    // Whether the files the game shows first are there; false: the run
    // shows a notice that they are missing instead of the game, and fails.
    std::function<bool()> gameFilesPresent;
    // Builds the game's application; empty: the demo scene runs instead.
    std::function<std::unique_ptr<eng::Application>(const HarnessOptions&)> makeGame;
    // --set KEY=VALUE before start-up; returns "" or what is wrong.
    std::function<std::string(const std::string& key, const std::string& value)> setStoreValue;
    // --start-level (with --potion / --boosters) after start-up; "" or what is wrong.
    std::function<std::string(const HarnessOptions&)> startLevel;
    // --autoplay: called before every frame; true once it has seen a result dialog.
    std::function<bool()> autoplayFrame;
    // --check-data: prints its findings and returns the exit code.
    std::function<int(const HarnessOptions&)> checkData;
    // At the end of every run, before the engine shuts down: ends what the
    // game brought up (its screens first, then its singletons).
    std::function<void()> endGame;

    ConditionRegistry conditions;
    DialogRegistry dialogs;
    SnapshotRegistry snapshot;
};

// The process-wide hooks the program runs with.
HarnessHooks& hooks();

}  // namespace sim
