// Where a shot fired now would come to rest, found by flying it the way the
// game does: the same one-pixel steps and walls, the same contact test once
// per frame against the same collision surface, the same ceiling rule and
// the same choice of cell beside the bubble it meets.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "src/play/board/CellKey.h"
#include "src/play/board/ShotRules.h"

class GameScene;

namespace sim {

struct PredictedShot {
    std::optional<CellKey> cell;  // none: the shot is lost
    int bounces = 0;              // side walls met on the way
    CellKey hit;                  // the bubble it met
    eng::Vec2 contact;            // where it stopped, on screen
    eng::Vec2 velocity;           // its direction then
};

class ShotPredictor {
public:
    // Reads the board as it stands; the predictor must not outlive a change to it.
    explicit ShotPredictor(const GameScene& play);

    // The shot along `direction` (a unit vector, upward) from the launcher.
    PredictedShot follow(eng::Vec2 direction) const;

private:
    enum class Contact { None, Landed, Lost };
    Contact contactAt(eng::Vec2& screen, eng::Vec2 velocity, CellKey& cell, CellKey& met) const;
    eng::Vec2 toBoard(eng::Vec2 screen) const;
    std::optional<CellKey> touched(eng::Vec2 boardPos) const;

    const GameScene& play_;
    BoardGrid grid_;  // the level's, as the screen built it
    bool wheel_ = false;
    eng::Vec2 launcher_;
    eng::Vec2 boardPos_;
    float reach_ = 0.f;
    int steps_ = 0;
    shotrules::FlightArea area_;
    // What a shot can touch with its board position, in the game's scan order.
    std::vector<std::pair<CellKey, eng::Vec2>> candidates_;
    // Below this board height no candidate can be touched.
    float lowestReach_ = 0.f;
};

}  // namespace sim
