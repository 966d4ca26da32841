// What lightning, bombs and add-three bubbles do when a shot lands beside
// them, when an area pop reaches them and when they are cut loose.
#pragma once

class Bubble;
class RowClearance;
class SpecialsHost;

class TouchReactions {
public:
    static constexpr int kAddedShots = 3;

    TouchReactions(SpecialsHost& host, RowClearance& rows) : host_(host), rows_(rows) {}

    // `b` stands beside the landed `shot` (of kind `shotKind`); true when it reacted.
    bool touched(Bubble& b, Bubble& shot, int shotKind);
    // A lightning bubble goes off: it dies and its row clears.
    void fireLightning(Bubble& b);

private:
    // Bats and the combo hear of it, unless a shot item did it.
    void goodShot(int shotKind);

    SpecialsHost& host_;
    RowClearance& rows_;
};
