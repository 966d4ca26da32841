// Gears: after each shot every gear turns its teeth by 60 degrees and moves
// the bubbles around it one place along its ring. A gear that loses a
// neighbouring gear dies, and the loss passes on to the gears beside it.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "src/play/board/CellKey.h"

class Bubble;
class SpecialsHost;

class GearTurn {
public:
    static constexpr int kTurnSound = 49;
    static constexpr float kTurnDegrees = 60.f;

    explicit GearTurn(SpecialsHost& host) : host_(host) {}

    void Mouse_rotary(std::vector<eng::RefPtr<Bubble>>& gears, bool rotate);

private:
    std::vector<eng::Vec2> forgetGone(std::vector<eng::RefPtr<Bubble>>& gears) const;
    static void markDoomed(std::vector<eng::RefPtr<Bubble>>& gears, const std::vector<eng::Vec2>& lost);
    void removeDoomed(std::vector<eng::RefPtr<Bubble>>& gears) const;
    void turnTeeth(Bubble& gear) const;
    // The gear's ring bubbles leave the board toward their next ring cell.
    void moveRing(const Bubble& gear, std::map<CellKey, eng::RefPtr<Bubble>>& moved) const;
    bool offBoard(eng::Vec2 cell) const;
    bool canMove(const Bubble& b, const Bubble& gear) const;
    void putBack(const std::map<CellKey, eng::RefPtr<Bubble>>& moved) const;

    SpecialsHost& host_;
};
