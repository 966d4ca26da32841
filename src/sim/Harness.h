// The program's run from command line to exit code: reads the options,
// prepares clock, resources, audio and the platform stand-in, launches the
// game (or the demo), drives the windowed loop or the headless runner with
// the script, and writes the dump and the screenshot at the end. When the
// files the game shows first are missing, a notice naming --check-data
// stands in for the game, on stderr and in the window.
// Exit codes: 0 fine, 1 the run failed (an until ran out, a tap hit
// nothing, no window, the game's files missing, an output could not be
// written), 2 bad command line or script, or an option whose behaviour is
// not available yet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace sim {

struct HarnessHooks;
struct HarnessOptions;
struct Script;

class Harness {
public:
    static constexpr int kExitFailed = 1;
    static constexpr int kExitUsage = 2;

    // Registers the built-in until conditions (scene:, dialog:, visible:)
    // and the "platform" snapshot section in `hooks`.
    explicit Harness(HarnessHooks& hooks);

    // `args` excludes the program name.
    int run(const std::vector<std::string>& args);

private:
    // "" when every option the command line uses can be served.
    std::string unavailableOption(const HarnessOptions& options) const;
    void prepare(const HarnessOptions& options) const;
    // Writes the --set values; false (with a message) at the first refused one.
    bool applySets(const HarnessOptions& options) const;
    // The notice when the game's files are missing, else the demo or the game.
    std::unique_ptr<eng::Application> makeApplication(const HarnessOptions& options, bool filesMissing) const;
    int launchAndRun(const HarnessOptions& options, const Script& script);
    void tearDown() const;

    HarnessHooks& hooks_;
};

}  // namespace sim
