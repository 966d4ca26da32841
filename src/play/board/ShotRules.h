// The rules a shot follows from the launcher to its cell, as plain functions
// of the level's grid and the board: the flight's walls, the collision
// surface, contact and the cell chosen beside the bubble met. The flight and
// the built-in player's predictions both call these, so the two cannot
// disagree; neither needs a running game to ask them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "src/play/board/BoardGrid.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/CellKey.h"

namespace shotrules {

// The landing cell is chosen from this far back along the shot's path.
constexpr float kBackAlongPath = 40.f;

// Where a shot may fly, in screen coordinates.
struct FlightArea {
    float radius = 0.f;
    float width = 0.f;
    float top = 0.f;    // the top line, less a radius
    float floor = 0.f;  // below it the shot is lost
    bool bounceTop = false;
    bool fire = false;
};

FlightArea flightArea(float screenW, float screenH, bool bounceTop, bool fire);

enum class Wall { None, Side, Top, Lost };

// The wall a shot at `p` meets before its next one-pixel step; a bounce
// turns `velocity`.
Wall wallAt(const FlightArea& area, eng::Vec2 p, eng::Vec2& velocity);

// A shot at `boardPos` touches the bubble in `cell`.
bool touches(const BoardGrid& grid, eng::Vec2 cell, eng::Vec2 boardPos, float reach);

// The bubbles touching the empty region joined to the space below the board,
// in key order; the flood starts in `startRow`, a row below every bubble.
std::vector<CellKey> surface(const BubbleMap& map, const BoardGrid& grid, int startRow);

// A shot at `screen` (`boardPos` on the board) that slipped past the top row
// without meeting anything, taken back along its path to that row, where
// the ceiling should have stopped it. Needs an upward `velocity`.
eng::Vec2 backToTopRow(const BoardGrid& grid, eng::Vec2 screen, eng::Vec2 boardPos, eng::Vec2 velocity);

// The free neighbour of `hitCell`, a cell holding a bubble, nearest to
// `point` (board coordinates), ties to the earlier neighbour; nothing when
// all are taken.
std::optional<eng::Vec2> nearestFreeNeighbour(const BubbleMap& map, const BoardGrid& grid, eng::Vec2 hitCell,
                                              eng::Vec2 point);

}  // namespace shotrules
