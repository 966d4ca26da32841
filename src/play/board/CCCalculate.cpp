/*
 * Answers questions about cells, angles, pots and kinds without keeping any state of its own. Each
 * grid query builds a fresh BoardGrid from the visible width and from BubbleDataCenter's stagger
 * flag and mode, then hands the cell to it. Results therefore follow the game state at the moment
 * of the call, and that state must be set for the level before cells are asked about. The row,
 * angle, pot and kind helpers depend on their arguments alone.
 */
#include "src/play/board/CCCalculate.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/LevelMode.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CellKey.h"

namespace {

// Points of pots 0..4: the centre pays most.
constexpr int kPotPoints[] = {100, 500, 1000, 500, 100};

int rowOf(eng::Vec2 cell) { return CellKey::of(cell).row; }

// The standard rotation, with y pointing up: (1, 0) turned by 90 gives (0, 1). Worked in double
// and narrowed at the end.
eng::Vec2 turnCounterClockwise(eng::Vec2 v, float degrees) {
    double rad = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    double c = std::cos(rad);
    double s = std::sin(rad);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c)};
}

}  // namespace

BoardGrid CCCalculate::currentGrid() {
    const BubbleDataCenter* state = BubbleDataCenter::getInstance();
    return BoardGrid(eng::Director::getInstance().getVisibleSize().width, state->getbubbleposPY(),
                     state->getMode() == LevelMode::Wheel);
}

eng::Vec2 CCCalculate::Enter_pos_Back_pos(eng::Vec2 cell) { return currentGrid().position(cell); }

eng::Vec2 CCCalculate::Enter_pos_Back_pos_with_this(eng::Vec2 cell, const eng::Node* node) {
    eng::Vec2 p = Enter_pos_Back_pos(cell);
    return node ? p + node->getPosition() : p;
}

std::vector<eng::Vec2> CCCalculate::GetRoundPosVt(eng::Vec2 cell) { return currentGrid().neighbours(cell); }

BoardGrid::Around CCCalculate::GetRoundKeys(CellKey cell) { return currentGrid().neighbourKeys(cell); }

std::vector<eng::Vec2> CCCalculate::GetRoundPosALLVt(eng::Vec2 cell) {
    return currentGrid().allNeighbours(cell);
}

std::vector<eng::Vec2> CCCalculate::GetRoundPosSideVt(eng::Vec2 cell) {
    return currentGrid().sideNeighbours(cell);
}

std::vector<eng::Vec2> CCCalculate::GetRoundPosSecondVt(eng::Vec2 cell) {
    return currentGrid().secondRing(cell);
}

std::vector<eng::Vec2> CCCalculate::GetRoundPosThirdVt(eng::Vec2 cell) {
    return currentGrid().thirdRing(cell);
}

bool CCCalculate::Check_is_round(eng::Vec2 a, eng::Vec2 b) { return currentGrid().isNeighbour(a, b); }

bool CCCalculate::Check_is_outWorld(eng::Vec2 cell) { return currentGrid().isOutside(cell); }

// The bound is exclusive: with lowestRow 12, rows 6 to 12 pass, which makes seven. Rows beyond
// lowestRow pass too.
bool CCCalculate::Check_is_can_see_bubble(eng::Vec2 cell, int lowestRow) {
    return rowOf(cell) > lowestRow - 7;
}

// One row further up: with lowestRow 12 it starts at row 5.
bool CCCalculate::Check_threeeye_can_see(eng::Vec2 cell, int lowestRow) {
    return rowOf(cell) > lowestRow - 8;
}

bool CCCalculate::Check_is_can_see(eng::Vec2 cell, int lowestRow) { return rowOf(cell) > lowestRow - 9; }

eng::Vec2 CCCalculate::GetPosFromAngle(eng::Vec2 v, float degrees) {
    return turnCounterClockwise(v, keep_in_360(degrees));
}

// Completes the full circle: 30 becomes 330, which undoes GetPosFromAngle's turn by 30. A negative
// angle works as well, since -30 gives 390, the same turn as 30.
eng::Vec2 CCCalculate::GetPosFromBackAngle(eng::Vec2 v, float degrees) {
    return turnCounterClockwise(v, 360.f - keep_in_360(degrees));
}

float CCCalculate::keep_in_360(float degrees) {
    // Closed form of "subtract 360 while above 360": a loop would never end
    // on a huge or infinite angle.
    if (!(degrees > 360.f)) return degrees;
    // 750 gives 30. An exact multiple such as 720 leaves 0 and is returned as 360, where repeated
    // subtraction would also stop.
    float rest = std::fmod(degrees, 360.f);
    return rest == 0.f ? 360.f : rest;
}

// Adds one turn at most, so -90 gives 270 but -400 gives -40, still negative.
float CCCalculate::turnToZ(float degrees) { return degrees < 0.f ? degrees + 360.f : degrees; }

// Also a single step: 270 becomes -90, and 180 itself is kept.
float CCCalculate::turnToZF(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

// Because (0, 0) stands for "not given", a second control point exactly at the origin cannot be
// asked for.
eng::RefPtr<eng::BezierTo> CCCalculate::GetBezier(float duration, eng::Vec2 end, eng::Vec2 c1, eng::Vec2 c2) {
    eng::BezierConfig config{c1, c2 == eng::Vec2{} ? c1 : c2, end};
    return eng::BezierTo::create(duration, config);
}

// Starts at 1, so the first boundary is not compared and an x left of it lands in pot 0. With {0,
// 100, 200, 300}, 150 gives pot 1, 100 also gives pot 1, and 350 gives 0. An empty or one-entry
// span gives 0.
int CCCalculate::Check_drop_which_pat(std::span<const float> boundaries, float x) {
    for (size_t i = 1; i < boundaries.size(); ++i) {
        if (x < boundaries[i]) return static_cast<int>(i) - 1;
    }
    return 0;
}

int CCCalculate::Check_drop_which_pat_score(std::span<const float> boundaries, float x) {
    int pot = Check_drop_which_pat(boundaries, x);
    // A span with more than five intervals can give a pot past the table, which pays 0. An x
    // beyond the last bound counts as pot 0 and pays 100.
    return pot < static_cast<int>(std::size(kPotPoints)) ? kPotPoints[pot] : 0;
}

// The range covers 49 to 51. AnimalPart is tested apart because Lightning, 52, lies between and
// must not count.
bool CCCalculate::Check_is_big_ball(int kind) {
    return kind == BubbleNum::Gear || (kind >= BubbleNum::Ceiling && kind <= BubbleNum::WheelHub) ||
           kind == BubbleNum::AnimalPart;
}

bool CCCalculate::Check_is_shoot_item(int kind) {
    return kind == BubbleNum::Rainbow || kind == BubbleNum::Fire || kind == BubbleNum::Magic;
}

// Here the range runs through 53 and so takes in Lightning, unlike Check_is_big_ball. Magic is
// left out, though Check_is_shoot_item accepts it, so the two are not interchangeable.
bool CCCalculate::Check_is_item(int kind) {
    return (kind >= BubbleNum::Lava && kind <= BubbleNum::Fire) ||
           (kind >= BubbleNum::Ceiling && kind <= BubbleNum::AnimalPart) || kind == BubbleNum::Bomb ||
           kind == BubbleNum::AddThree;
}
