// The special bubbles' rule sets of one play screen, with the host they
// reach the screen through.
#pragma once

#include <memory>

#include "src/play/specials/BlackHole.h"
#include "src/play/specials/GearTurn.h"
#include "src/play/specials/LavaChain.h"
#include "src/play/specials/RowClearance.h"
#include "src/play/specials/SpecialsHost.h"
#include "src/play/specials/ThreeEyeMonsters.h"
#include "src/play/specials/TouchReactions.h"
#include "src/play/specials/VirusSpread.h"

struct SpecialRules {
    explicit SpecialRules(std::unique_ptr<SpecialsHost> h)
        : host(std::move(h)),
          rows(*host),
          hole(*host),
          lava(*host),
          viruses(*host),
          monsters(*host),
          gears(*host),
          touch(*host, rows) {}

    std::unique_ptr<SpecialsHost> host;  // first: the rules below hold on to it
    RowClearance rows;
    BlackHole hole;
    LavaChain lava;
    VirusSpread viruses;
    ThreeEyeMonsters monsters;
    GearTurn gears;
    TouchReactions touch;
};
