// orbglimmers: the game, windowed or headless (see README.md for every option).
#include <string>
#include <vector>

#include "engine/app/CrashReports.h"
#include "src/sim/GameHooks.h"
#include "src/sim/Harness.h"
#include "src/sim/HarnessHooks.h"

int main(int argc, char** argv) {
    eng::installCrashReports("orbglimmers");
    std::vector<std::string> args(argv + 1, argv + argc);
    sim::registerGameHooks(sim::hooks());
    return sim::Harness(sim::hooks()).run(args);
}
