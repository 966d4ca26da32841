// Static helpers of play: the level record, the board grid of the level being
// played (cells, positions, neighbour rings, visibility), angles and
// rotations, the Bézier move, the pots and the kind predicates.
#pragma once

#include <span>
#include <vector>

#include "engine/action/BezierTo.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "src/data/NormalObj.h"
#include "src/play/board/BoardGrid.h"

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

class CCCalculate {
public:
    // ---- level record ----
    // The level record of `level` from the level file already read into
    // BubbleDataCenter's propsList (the pre-level dialog reads it). Also
    // sets the game state's board parity, colour count and mode.
    static NormalObj GetGameData(int level);

    // ---- the board grid ----
    // The grid of the level being played: visible width, the game state's
    // stagger flag and whether its mode is the wheel.
    static BoardGrid currentGrid();
    static eng::Vec2 Enter_pos_Back_pos(eng::Vec2 cell);
    // The same plus the node's position (a null node adds nothing).
    static eng::Vec2 Enter_pos_Back_pos_with_this(eng::Vec2 cell, const eng::Node* node);
    static std::vector<eng::Vec2> GetRoundPosVt(eng::Vec2 cell);
    // GetRoundPosVt's cells as keys, without an allocation.
    static BoardGrid::Around GetRoundKeys(CellKey cell);
    static std::vector<eng::Vec2> GetRoundPosALLVt(eng::Vec2 cell);
    static std::vector<eng::Vec2> GetRoundPosSideVt(eng::Vec2 cell);
    static std::vector<eng::Vec2> GetRoundPosSecondVt(eng::Vec2 cell);
    static std::vector<eng::Vec2> GetRoundPosThirdVt(eng::Vec2 cell);
    static bool Check_is_round(eng::Vec2 a, eng::Vec2 b);
    static bool Check_is_outWorld(eng::Vec2 cell);

    // ---- rows on screen above the lowest row ----
    static bool Check_is_can_see_bubble(eng::Vec2 cell, int lowestRow);  // 7 rows
    static bool Check_threeeye_can_see(eng::Vec2 cell, int lowestRow);   // 8 rows
    static bool Check_is_can_see(eng::Vec2 cell, int lowestRow);         // 9 rows

    // ---- angles ----
    // v turned counter-clockwise by keep_in_360(degrees).
    static eng::Vec2 GetPosFromAngle(eng::Vec2 v, float degrees);
    // The inverse turn: by 360 - keep_in_360(degrees).
    static eng::Vec2 GetPosFromBackAngle(eng::Vec2 v, float degrees);
    // Above 360 goes down in steps of 360 into (0, 360]; the rest is kept.
    static float keep_in_360(float degrees);
    static float turnToZ(float degrees);   // negative -> +360
    static float turnToZF(float degrees);  // above 180 -> -360

    // A cubic Bézier move to `end`; a c2 of (0, 0) means c1 serves as both.
    static eng::RefPtr<eng::BezierTo> GetBezier(float duration, eng::Vec2 end, eng::Vec2 c1, eng::Vec2 c2);

    // ---- pots ----
    // The pot under x: the first interval whose upper bound is above x; x at
    // or beyond the last bound counts as pot 0.
    static int Check_drop_which_pat(std::span<const float> boundaries, float x);
    static int Check_drop_which_pat_score(std::span<const float> boundaries, float x);

    // ---- kinds ----
    // Anchors and cells of larger objects: Ceiling, BossPart, WheelHub,
    // AnimalPart, Gear.
    static bool Check_is_big_ball(int kind);
    // Rainbow, Fire, Magic.
    static bool Check_is_shoot_item(int kind);

    // ---- the launcher halo (halo.cpp) ----
    // Colours the halo's particles for a launcher bubble of `kind` and
    // returns the halo picture to show with them.
    static const char* fasheqi_lizi_color(std::span<eng::ParticleSystem* const> particles, int kind);
    // The rainbow halo's pulse: grows to twice `scale` while fading, forever.
    static void Rainbow_bg_effect(eng::Node* halo, float scale);
    // Lava, Rainbow, Fire, the kinds 49..53, Bomb, AddThree.
    static bool Check_is_item(int kind);
};
